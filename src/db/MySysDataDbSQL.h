#pragma once

#include "db/MyDbSQL.h"
#include "db/MyLearnWordExtFilter.h"
#include "db/MyLearnWordStates.h"
#include "util/Date.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class MyDataStore;
class MyModuleCategorySubCategory;
class MyOwnListWalk;
namespace LearnerSqlText {
struct SqlConditions;
}
using MyDataStorePtr = std::shared_ptr<MyDataStore>;

// The system database "MySysData.db": the one store of the learner's data and settings. It adds
// the learner tables to the base schema, the never-send marking of old files on upgrade, and the
// tombstones that tell the synchronisation about deleted rows. Operations here open no transaction
// of their own; callers that change many rows frame them.
class MySysDataDbSQL : public MyDbSQL {
public:
    MySysDataDbSQL(const QString &path, bool create);

    MyVector<MyDbSQLTable> getTableDefs() override;
    QString getDefStruVersion() override;
    // The declarations of the synchronised tables, as getTableDefs builds them.
    MyDbSQLTable getLearnWordTable();
    MyDbSQLTable getLearnWordExtTable();
    MyDbSQLTable getLearnCategoryTable();
    MyDbSQLTable getLearnCategoryDetailTable();
    MyDbSQLTable getLearnStatTable();

    // Kept by the dictionary search for this open database (the own words it searches in memory);
    // dropped with the database.
    std::shared_ptr<void> ownWordSearch;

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
    void deleteDownloadDetail(int64_t downloadId, int64_t detailId);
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
    // The message is no longer listed.
    void setBlogInvisible(int64_t id);
    void deleteBlog(int64_t id);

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
    int64_t firstInteger(const QString &sql, int64_t fallback, const QList<Value> &parameters = {});
    // The first column of the first row; null when there is none.
    std::optional<QString> firstText(const QString &sql);
    bool blogFlag(const QString &column, int64_t id);
    MyDbSQLTable declaredTable(const QString &name);
    QString downloadUrlKey();

    // ===== The learner's data: word lists and their entries, word selections, own-word rows, the
    // learning state of words and the daily statistics. Every change of the learner's is marked
    // for the synchronisation (mod_up_id 0, mod_dev_id 0, modify_date now); deletes of synchronised
    // rows leave tombstones. The steps that move several rows at once (a learning step with the
    // counters of its lists, a statistics step) run in one transaction, or inside the caller's.
public:
    using Text = std::optional<QString>;
    using Marks = std::optional<int64_t>;

    // The list code that selects the entries and statistics rows with an empty or null list code.
    static inline const QString EMPTY_CATEGORY_CODE = QStringLiteral("**EMPTY_CATEGORY_CODE**");
    // In a word selection: the rows whose own module column is the entry's module code.
    static inline const QString BY_WORD_PARENT_MODULE = QStringLiteral("**ByWordParentModule**");

    // --- word lists (learncategory) and their entries (learncategory_detail)

    // Every column of a list row after its two codes; a missing value is written as the column's
    // stand-in (see the writer), a missing change mark takes the table default 0.
    struct LearnCategoryValues {
        Text name, description, folderName;
        Text origProgramType, origModuleCode, origCategoryCode;
        std::optional<int64_t> origRegEmailId;
        Text lang1, lang2, isQuiz, quizHeaderXml, difficulty, primaryTag, tags, shared;
        std::optional<int64_t> orderNum;
        Text subcategory, imageUrl, imageAuthor;
        std::optional<int64_t> known, checked, exampleChecked, wordCount;
        std::optional<int64_t> timeSec, timeSecLearn, timeSecCheck;
        std::optional<Date> modifyDate;
        Marks modUpId, modDevId;
    };

    // order: 0 by order number, 1 by folder, upper-cased name and code, 2 by modify date.
    MyDataStorePtr getLearnCategories(const Text &moduleCode, const Text &categoryCode, int order = 0);
    MyDataStorePtr getLearnCategories2(const Text &moduleCode, const Text &categoryCode, const Text &origProgramType,
                                       const Text &origModuleCode, const Text &origCategoryCode,
                                       int64_t origRegEmailId, int order);
    Text getLearnCategoryName(const Text &moduleCode, const Text &categoryCode);
    QString getLearnCategoryLang1(const Text &moduleCode, const Text &categoryCode);
    QString getLearnCategoryLang2(const Text &moduleCode, const Text &categoryCode);
    int64_t getLearnCategoryCount(const Text &moduleCode);
    MyDataStorePtr getLearnCategoryModules();

    void setLearnCategory2(const Text &moduleCode, const Text &categoryCode, const LearnCategoryValues &values);
    // Row 0 of the table as the list's row (a new row without one), stamped now, marks 0/0.
    void setLearnCategory(const Text &moduleCode, const Text &categoryCode, const MyDataStorePtr &table);
    void updateLearnCategoryName(const Text &moduleCode, const Text &categoryCode, const Text &name,
                                 const Text &description);
    void updateLearnCategoryFolderName(const Text &moduleCode, const Text &categoryCode, const Text &folderName);
    void updateLearnCategoryLangsAndTags(const Text &moduleCode, const Text &categoryCode, const Text &lang1,
                                         const Text &lang2, const Text &isQuiz, const Text &quizHeaderXml,
                                         const Text &difficulty, const Text &primaryTag, const Text &tags);
    void updateLearnCategoryShared(const Text &moduleCode, const Text &categoryCode, const Text &shared);
    void updateLearnCategorySubcategory(const Text &moduleCode, const Text &categoryCode, const Text &subcategory);
    void updateLearnCategoryImageUrl(const Text &moduleCode, const Text &categoryCode, const Text &imageUrl,
                                     const Text &imageAuthor);
    void updateLearnCategoryOrig(const Text &categoryCode, const Text &origProgramType, const Text &origModuleCode,
                                 const Text &origCategoryCode, int64_t origRegEmailId);

    // One list: both codes must be given. Tombstones are written for own lists only. The entries
    // of the list stay; delete them with deleteLearnCategoryDetail.
    void deleteLearnCategory(const Text &moduleCode, const Text &categoryCode, bool writeTombstones);
    void deleteLearnCategoriesOfModule(const Text &moduleCode, bool writeTombstones);
    void deleteAllLearnCategories(bool writeTombstones);

    MyDataStorePtr getLearnCategoryDetails(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                           bool orderedByOrderNum);
    int64_t getLearnCategoryDetailCount(const Text &moduleCode, const Text &categoryCode, const Text &wordCode);
    MyDataStorePtr getLearnCategoryDetailSubcategories(const Text &moduleCode, const Text &categoryCode);
    // Entries of module lists are always written never-to-be-sent.
    void setLearnCategoryDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                int64_t orderNum, const Text &subcategoryCode, Marks modUpId, Marks modDevId,
                                bool onlyIfChanged = false);
    // Entries of one list or of one word: a list code or a word code must be given.
    void deleteLearnCategoryDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode,
                                   bool writeTombstones);
    void deleteLearnCategoryDetailsOfModule(const Text &moduleCode, bool writeTombstones);
    void deleteAllLearnCategoryDetails(bool writeTombstones);
    // Own entries whose word has no learning row or whose own list is gone, with tombstones.
    void deleteLearnCategoryDetailsUnusedCustom();

    // --- word selections over learnword

    MyDataStorePtr getLearnWords3(const MyModuleCategorySubCategory &selection, const Text &wordCode,
                                  const MyLearnWordStates &states, bool orderByDisplay, int64_t rowLimit);
    MyDataStorePtr getLearnWords2(const Text &moduleCode, const Text &categoryCode, const Text &subcategoryCode,
                                  const Text &wordCode, MyLearnWordStates states, bool orderByDisplay,
                                  int64_t rowLimit);
    // A word selection as getLearnWords2 takes it, for the reads in shown order.
    struct ShownOrderSelection {
        Text moduleCode, categoryCode, subcategoryCode;
        MyLearnWordStates states;

        bool operator==(const ShownOrderSelection &) const = default;
    };
    // The rows getLearnWords2 reads in shown order, in that order to the last tie (word code, then
    // row), each with its rowid in a column "row_id" after the learning row's columns.
    MyDataStorePtr getLearnWordsInShownOrder(const ShownOrderSelection &selection, int64_t rowLimit);
    // A read of learning rows by rowid that tells for each of some selections whether it takes
    // them: made once for the selections, run for any rows.
    struct MatchingRead {
        QString sql;
        QList<Value> values;  // bound after the row ids
        QList<int> types;
    };
    static MatchingRead matchingRead(const QList<ShownOrderSelection> &selections);
    // The learning rows of the row ids, in no order, in the columns of getLearnWordsInShownOrder
    // first; among the columns after them one per selection, "match_0" for the first and the
    // others after it in their order: 1 when that selection takes the row, else 0 or null.
    MyDataStorePtr getLearnWordsMatching(const QList<int64_t> &rowIds, const MatchingRead &read);
    MyDataStorePtr getLearnWords(const Text &wordCode);
    MyDataStorePtr getLearnWordsByWordParentModule(const Text &moduleCode);
    int64_t getLearnWordCountFromModuleCategorySubCategory(const MyModuleCategorySubCategory &selection,
                                                           const MyLearnWordStates &states = {});
    int64_t getLearnWordCount(const Text &moduleCode, const Text &categoryCode, const Text &subcategoryCode,
                              bool notKnown = true, bool notChecked = true, int64_t lowestCheckedCount = -1,
                              int64_t highestCheckedCount = -1, bool exampleNotDone = true);
    int64_t getLearnKnownOrCheckedWordCountFromModuleCategorySubCategory(const MyModuleCategorySubCategory &selection);
    struct LearnWordCounts {
        int64_t all = 0;
        int64_t knownOrChecked = 0;
    };
    // The selection's word count and its known-or-checked count, as the two above give them, in one scan.
    LearnWordCounts getLearnWordAndKnownOrCheckedCount(const MyModuleCategorySubCategory &selection);
    int64_t getLearnKnownOrCheckedWordCount(const Text &moduleCode, const Text &categoryCode,
                                            const Text &subcategoryCode);
    int64_t getLearnWordCountByWordParentModule(const Text &moduleCode);
    // The word codes whose learning rows belong to any module but this one, in one column.
    MyDataStorePtr getLearnWordCodesOfOtherModules(const Text &moduleCode);
    // The counters of every list of the module that holds words with learning rows, in one query:
    // category_code, known, checked, example_checked and word_count, as the count above gives them
    // list by list.
    MyDataStorePtr getLearnCategoryCounts(const Text &moduleCode);
    // The counters every list of the module has stored: category_code, known, checked,
    // example_checked and word_count.
    MyDataStorePtr getLearnCategoryStoredCounters(const Text &moduleCode);

    // --- learning state of words (learnword) and the list counters that follow it

    struct LearnWordValues {
        int64_t displayed = 0;
        std::optional<Date> displayedDate, knownDate, checkedDate;
        int64_t checkedCount = 0;
        std::optional<Date> exampleDate;
        int64_t exampleCount = 0;
        QString exampleStatus;
    };

    // An empty module code is derived from the word code; no module found is an error.
    void setLearnWord2(const Text &moduleCode, const Text &wordCode, const LearnWordValues &values,
                       const std::optional<Date> &modifyDate, Marks modUpId, Marks modDevId);
    void setLearnWord(const Text &wordCode, const std::optional<Date> &modifyDate);
    // The word's empty learning row, as setLearnWord writes it, unless the word has one.
    void addLearnWord(const Text &wordCode, const Date &modifyDate);
    void setLearnWordKnownAndChecked(const Text &wordCode, std::optional<bool> known, std::optional<bool> checked);
    void setLearnExampleChecked(const Text &wordCode, int64_t exampleIndex, int64_t exampleCount, bool done);
    void addToLearnWordDisplayed(const Text &wordCode);
    void updateLearnCategoryKnownCheckedPlus(const Text &wordCode, int64_t knownChange, int64_t checkedChange,
                                             int64_t exampleChange);
    void updateLearnCategoryKnowChecked(const Text &moduleCode, const Text &categoryCode, int64_t known,
                                        int64_t checked, int64_t exampleChecked, int64_t wordCount);
    struct OwnListsCheck {
        bool brokenEntries = false;  // some own entry has no learning row or no own list
        bool listsWithoutCode = false;  // some own list has a null or an empty code
        QStringList unusedWords;     // own words in no own list and never checked
    };
    // Stores the four counters of every own list that has a code (0 for a list without words
    // that have learning rows) where they differ, from one walk over the own entries and one
    // over the own words, and tells what the clean-up of the own lists has to delete.
    OwnListsCheck updateOwnListCounters();
    // The same from a walk that has read everything.
    OwnListsCheck updateOwnListCounters(MyOwnListWalk &walk);
    void updateEmptyDisplayedDateTime();

    bool isLearnWordExists(const Text &wordCode);
    bool isLearnWordKnown(const Text &wordCode);
    int64_t getLearnWordCheckedCount(const Text &wordCode);
    int64_t getLearnExampleCheckedCount(const Text &wordCode, int64_t exampleIndex);
    std::optional<Date> getLearnWordDisplayedDatetime(const Text &wordCode);
    std::optional<Date> getLearnWordKnownDatetime(const Text &wordCode);

    void deleteLearnWord(const Text &wordCode);
    // Own words in no own list and never checked, with their text rows.
    void deleteLearnWordsUnusedCustom();
    // Each word's learning row and text row, with tombstones.
    void deleteLearnWordsWithTexts(const QStringList &wordCodes);
    // Every row of the module, without tombstones.
    void deleteLearnWordsByWordParentModule(const Text &moduleCode);

    // --- daily statistics (learn_stat) and the list times

    // The 3 times and 12 counters of a statistics row, in column order.
    static constexpr int LEARN_STAT_VALUE_COUNT = 15;
    using LearnStatValues = std::array<int64_t, LEARN_STAT_VALUE_COUNT>;

    void updateLearnStat(const QString &operation, const Text &moduleCode, const Text &categoryCode,
                         const Text &wordCode);
    void updateLearnStat2(const Date &day, const QString &operation, const Text &moduleCode, const Text &categoryCode,
                          const Text &wordCode);
    void updateLearnStatCloseAll();
    void setLearnStat(const Date &day, const Text &moduleCode, const Text &categoryCode, const LearnStatValues &values,
                      const Text &lastOperation, const std::optional<Date> &lastOperationDate,
                      const Text &lastOperationWordCode);
    MyDataStorePtr getLearnStats(const Date &day, const Text &moduleCode, const Text &categoryCode);
    MyDataStorePtr getLearnStatSum(const Text &moduleCode, const Text &categoryCode);
    // The learning and checking seconds of every module and list in one pass: module_code,
    // category_code ("" for the rows without a list), day_time_sec_learn, day_time_sec_check.
    MyDataStorePtr getLearnStatSumsByCategory();
    void updateLearnCategoryTimePlus(const Text &moduleCode, const Text &categoryCode, int64_t total, int64_t study,
                                     int64_t check);
    void updateLearnCategoryTime(const Text &moduleCode, const Text &categoryCode, int64_t total, int64_t study,
                                 int64_t check);
    MyDataStorePtr getLearnCategoryTimeSum(const Text &moduleCode);

    // --- own-word text rows (learnwordext)

    // Null when both the word code and the filter are empty.
    MyDataStorePtr getLearnWordExts(const Text &wordCode, const MyLearnWordExtFilter &filter = {},
                                    int64_t rowLimit = 0);
    void setLearnWordExt2(const Text &wordCode, const Text &word1, const Text &word2, const Text &word1Search,
                          const Text &word2Search, const Text &source, const Text &imageUrl, const Text &imageAuthor,
                          const Text &quizXml, const std::optional<Date> &modifyDate, int64_t modUpId,
                          int64_t modDevId, bool onlyIfChanged);
    void setLearnWordExt(const Text &wordCode, const MyDataStorePtr &table);
    void updateLearnWordExtImageUrl(const Text &wordCode, const Text &imageUrl, const Text &imageAuthor);
    bool isLearnWordExtExists(const Text &wordCode);
    void deleteLearnWordExt(const Text &wordCode);

    // The module code written with a learning row: the given one, else the first word-list module
    // that holds the word, else "CUSTOM" for an own word; an error when nothing applies.
    Text learnWordModuleCode(const Text &moduleCode, const Text &wordCode);

private:
    // Runs the work in the caller's transaction (as a savepoint) or in a transaction of its own;
    // inside another such run, as part of it.
    void runAtomically(const std::function<void()> &work);
    // "column=max(0, column + ?)", a null column counting as 0; the change is bound.
    static QString raisedBy(const char16_t *column);
    // Sets the assignments, whose "?" take the values, on the lists the condition selects (its "?"
    // take whereValues), stamped now and as changed here. marksToWrite says whether any of them
    // still has an upload mark other than 0.
    void updateLearnCategoryRows(const QString &assignments, const QList<Value> &values, const QString &where,
                                 const QList<Value> &whereValues, bool marksToWrite);
    // The list's row, created with the new-row values when it is missing.
    MyDataStorePtr getOrCreateLearnCategory(const Text &moduleCode, const Text &categoryCode);
    // Sets the given columns of the list's row when any differs from the stored value.
    void updateLearnCategoryIfChanged(const Text &moduleCode, const Text &categoryCode,
                                      const QList<std::pair<QString, Value>> &columns, bool nullCountsAsZero = false);
    // Deletes the rows the conditions select; no conditions: every row.
    void deleteLearnCategoryRows(const LearnerSqlText::SqlConditions &filter, bool writeTombstones);
    void deleteLearnCategoryDetailRows(const LearnerSqlText::SqlConditions &filter, bool writeTombstones);
    // Whether the entry the codes select is stored with this order number and subcategory.
    bool isSameDetail(const Text &moduleCode, const Text &categoryCode, const Text &wordCode, int64_t orderNum,
                      const Text &subcategoryCode);
    // A word's stored row: its values and the two indexed columns a write may have to correct.
    struct LearnWordRow : LearnWordValues {
        Value storedModule;
        Value storedMark;
    };
    std::optional<LearnWordRow> readLearnWord(const Text &wordCode);
    void writeLearnWordState(const Text &moduleCode, const Text &wordCode, const LearnWordRow &row,
                             const Date &modifyDate);
    // The list a statistics step is recorded for: the given codes, or those found through the word.
    struct LearnStatTarget {
        QString moduleCode;
        QString categoryCode;
    };
    std::optional<LearnStatTarget> learnStatTarget(const Text &moduleCode, const Text &categoryCode,
                                                   const Text &wordCode);
    // Closes one open row of the day per module. When the step's row is one of them, the step is
    // recorded together with that close, as one write of the row; true then.
    bool closeOpenLearnStats(const Date &today, const QString &operation, const std::optional<LearnStatTarget> &target,
                             const Text &wordCode);
    // The day's statistics row of the list as getLearnStats reads it, as plain values.
    QList<QList<Value>> readLearnStatRow(const Date &day, const QString &moduleCode, const QString &categoryCode);
    // One step on the day's row of the list. Given the row as read while open, the row is closed
    // just before the step.
    void recordLearnStat(const Date &day, const QString &operation, const QString &moduleCode,
                         const QString &categoryCode, const Text &wordCode, const QList<Value> *openRow = nullptr);

    // How deep runAtomically is nested right now.
    int m_atomicDepth = 0;
};
