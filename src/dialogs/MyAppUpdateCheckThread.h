#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

// Asks the web site for the update file and, when it names a higher program version than this
// one, offers the download (the site in the browser) or a reminder two days later. A failure goes
// to the error box; a missing network connection only to the error log, since nobody asked for
// this check.
class MyAppUpdateCheckThread {
public:
    static constexpr const char *updatePath = "/download/module/hu_update.xml";
    // The update file is a few lines; anything much larger is not one.
    static constexpr int64_t maxUpdateFileBytes = 4 << 20;

    // Never throws; started by the start-up and not awaited.
    QCoro::Task<> start();

    struct UpdateInfo {
        std::optional<QString> version;     // of the last "app" element
        std::optional<QString> description; // of the last "description" accepted for the language
    };
    // Reads the update file; a reply without "<app" is a download error.
    static UpdateInfo parseUpdateFile(const QString &reply, const QString &language);
    // Whether the setting "QUESTION_APPUPDATE" lets the question be asked now: "YES", missing,
    // unreadable, or a reminder given two or more calendar days ago.
    static bool isQuestionDue();

private:
    QCoro::Task<> check();
    static void askToDownload(const std::optional<QString> &description);
};
