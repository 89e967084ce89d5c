#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The synchronisation job as the rest of the program sees it: whether it runs, how many rows wait
// for upload, and, as an object, the display task of one run that receives its progress.
class MySyncDisplayThread {
public:
    virtual ~MySyncDisplayThread() = default;

    // Progress of a run ("CONNECT", "DELETE", "UPLOAD", "DOWNLOAD", "CHANGEDTABLE", "END", ...).
    // The texts and effects of each kind come with the scheduler's display.
    virtual void displayMessage(const QString & /*step*/, const QString & /*kind*/, const QString & /*detail*/) {}

    // Rows changed since the last upload (mark 0, or above the stored "DEV_UP_ID"): of learned
    // words only, or of the five synchronised tables (list entries of own lists only); with
    // knownOnly, only learned words with a known date count.
    static int64_t getSyncUploadCount(bool learnedWordsOnly = true, bool knownOnly = false);

    // Run when a learning or search page closes, so changes reach the server account soon. No
    // account can be signed in to yet, so there is nothing to send.
    static void checkSync() {}

    // The page that asks what to do with local data before this device's first synchronisation,
    // and the account login page. An opener set here (tests) takes their place.
    static void showSyncAskForDelete();
    static void openLoginPage();
    inline static std::function<void()> askForDeleteOpener;
    inline static std::function<void()> loginPageOpener;

    static bool isRunning() { return s_running; }
    static void setRunning(bool running) { s_running = running; }

private:
    inline static bool s_running = false;
};
