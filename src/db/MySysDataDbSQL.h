#pragma once

#include "db/MyDbSQL.h"
#include "util/Date.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyDataStore;

// The system database "MySysData.db": the one store of the learner's data and settings. It adds
// the learner tables to the base schema, the never-send marking of old files on upgrade, and the
// tombstones that tell the synchronisation about deleted rows. Operations here open no transaction
// of their own; callers that change many rows frame them.
class MySysDataDbSQL : public MyDbSQL {
public:
    MySysDataDbSQL(const QString &path, bool create);

    MyVector<MyDbSQLTable> getTableDefs() override;
    QString getDefStruVersion() override;

    // Marks rows that older versions made for module words without learning data as never to be
    // sent, so the first synchronisation leaves them alone.
    void updateLearnwordRowsDoNotNeedToSynchronize();
    // Records that the row of the table with that key was deleted; a second record replaces the first.
    void addSyncDeleted(const QString &tableName, const QString &tableUniqueCode);

    // Learning-time credit carried over to the next statistics step, in milliseconds.
    int64_t learnTimeRemainderMs = 0;

protected:
    void upgradeData(const QString &fromVersion) override;

    // ===== Records fed by the server (download lists and their modules, recommendations, news)
    // and the played games. A writer given an id below 1 takes the table's highest id plus 1 and
    // returns the id it used; look-ups give -1 when nothing is found.
public:
    // --- download lists (download) and their module entries (download_detail)

    // The setting that holds the key of the stored start texts; the built-in key serves while it is unset.
    static constexpr const char *downloadUrlKeySetting = "DOWNLOAD_URL_SCRAMBLE_KEY";
    static QString defaultDownloadUrlKey();

    // id below 1 and an empty name select every list; the start texts come back in plain.
    std::shared_ptr<MyDataStore> getDownloads(int64_t id, const std::optional<QString> &name);
    int64_t getDownloadId(const std::optional<QString> &name);
    std::optional<QString> getDownloadRefreshPrgVersion(int64_t id);
    std::optional<Date> getDownloadRefreshDate(int64_t id);
    int64_t getDownloadIdByModuleCode(const std::optional<QString> &moduleCode);
    // "" when no list offers the module.
    QString getDownloadNameByModuleCode(const std::optional<QString> &moduleCode);
    int64_t setDownload(int64_t id, const std::optional<QString> &name, const std::optional<QString> &startText,
                        const std::optional<Date> &refreshDate);
    int64_t getDownloadMaxId();
    int64_t getDownloadNextId() { return getDownloadMaxId() + 1; }
    // The stored form of a start text, scrambled with the key of the settings.
    std::optional<QString> getEncryptedDownloadUrlXML(const std::optional<QString> &startText);
    // The next check refreshes every list.
    void markAllDownloadsToRefresh();
    void deleteDownloads();

    struct DownloadDetailValues {
        std::optional<QString> moduleCode, lang, dbType, smallImageUrl, largeImageUrl, xmlContent;
        std::optional<Date> moduleDate, refreshDate;
    };
    // Without a download id (below 1) and without an entry id the result is empty, never the whole table.
    std::shared_ptr<MyDataStore> getDownloadDetails(int64_t downloadId, int64_t detailId);
    // The lowest entry id of the module, within the list when the download id is 1 or more.
    int64_t getDownloadDetailId(int64_t downloadId, const std::optional<QString> &moduleCode);
    std::optional<Date> getDownloadDetailModuleDate(int64_t detailId);
    int64_t setDownloadDetail2(int64_t downloadId, int64_t detailId, const DownloadDetailValues &values);
    int64_t getDownloadDetailMaxId();
    int64_t getDownloadDetailNextId() { return getDownloadDetailMaxId() + 1; }
    void deleteDownloadDetails();

    // --- recommended lists (recomm)

    struct RecommValues {
        std::optional<QString> groupName, groupImageUrl, groupBackgroundColor, name, author, authorImageUrl, imageUrl;
        std::optional<int64_t> taskCount;
        std::optional<QString> origProgramType, origModuleCode, origCategoryCode;
        std::optional<int64_t> origRegEmailId;
        std::optional<QString> lang1, lang2, isQuiz;
        int64_t orderNum = 0;
    };
    std::shared_ptr<MyDataStore> getRecomms();
    int64_t getRecommId(const std::optional<QString> &groupName, const std::optional<QString> &name);
    int64_t setRecomm(int64_t id, const RecommValues &values);
    int64_t getRecommMaxId();
    int64_t getRecommNextId() { return getRecommMaxId() + 1; }
    void deleteRecomms();

    // --- news messages (blog)

    struct BlogValues {
        std::optional<QString> code, title, subtitle, text;
        std::optional<Date> receivedDate, validToDate;
        bool notified = false, read = false, visible = false;
        std::optional<Date> popupFromDate, popupToDate;
        std::optional<int64_t> popupDaysFromInstall, popupDaysFromLastInstall;
    };
    // Oldest first.
    std::shared_ptr<MyDataStore> getBlogs();
    int64_t getBlogId(const std::optional<QString> &code);
    // An id below 1 inserts the message under the next id; another id updates its row, and inserts
    // it under that id when no row has it, so a message given is never silently dropped.
    int64_t setBlog(int64_t id, const BlogValues &values);
    int64_t getBlogMaxId();
    int64_t getBlogNextId() { return getBlogMaxId() + 1; }
    // False for a missing message.
    bool isBlogVisible(int64_t id);
    bool isBlogRead(int64_t id);
    bool isBlogNotified(int64_t id);
    // Visible messages not yet opened.
    int64_t getBlogUnreadCount();
    int64_t getBlogCount();
    void setBlogRead(int64_t id);

    // --- played games (learngame)

    struct LearnGameValues {
        std::optional<QString> gamePin, studentNickname, name, imageUrl, isQuiz, quizHeaderXml;
        std::optional<QString> origModuleCode, origCategoryCode;
        std::optional<int64_t> taskCount, playerCount;
        std::optional<QString> gameXml;
        std::optional<Date> expirationDate;
        std::optional<QString> gameResultXml;
        std::optional<Date> modifyDate;
    };
    // Every game when the id is missing or 0, newest first; the two XML texts only when asked for.
    std::shared_ptr<MyDataStore> getLearnGames(std::optional<int64_t> gameId, bool withXml);
    // Replaces a stored game of the same id.
    void setLearnGame(int64_t gameId, const LearnGameValues &values);
    // Leaves a tombstone for the synchronisation; an unknown id changes nothing.
    void deleteLearnGame(int64_t gameId);

private:
    // Highest id of the table; 0 when it is empty.
    int64_t getRecordMaxId(const QString &table);
    // The first column of the first row as an integer; the fallback when there is none or it is null.
    int64_t firstInteger(const QString &sql, int64_t fallback);
    // The first column of the first row; null when there is none.
    std::optional<QString> firstText(const QString &sql);
    bool blogFlag(const QString &column, int64_t id);
    QString downloadUrlKey();
};
