#pragma once

#include <cstdint>

// The synchronisation job as the shell sees it: whether it runs and how many rows wait for upload.
class MySyncDisplayThread {
public:
    // Rows changed since the last upload (mark 0, or above the stored "DEV_UP_ID"): of learned
    // words only, or of every synchronised table; with knownOnly, learned words with a known date.
    static int64_t getSyncUploadCount(bool learnedWordsOnly = true, bool knownOnly = false);

    // Run when a learning or search page closes, so changes reach the server account soon. No
    // account can be signed in to yet, so there is nothing to send.
    static void checkSync() {}

    static bool isRunning() { return s_running; }
    static void setRunning(bool running) { s_running = running; }

private:
    inline static bool s_running = false;
};
