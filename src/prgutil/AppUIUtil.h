#pragma once

#include <functional>

// The shell's start-up steps, the window's geometry and the program's exit.
class AppUIUtil {
public:
    // The settings at start-up (errors of the unguarded first steps reach the caller), the
    // tool-bar default, then the start function: translation switched on and the continuation.
    static void initAppMain(const std::function<void()> &continuation);

    // Gives the window its stored geometry (800 x 600 centred without a stored width) and shows
    // it, then registers the listener that stores later changes.
    static void restoreWindow();

    // The checks of a start, in their order: task A starts the news, recommendation and update
    // checks one after another; task B runs after it. Each entry may be replaced (tests, and the
    // subsystems that build the checks); an entry that fails does not stop the next.
    struct StartChecks {
        std::function<void()> newsCheck;
        std::function<void()> recommendationCheck;
        std::function<void()> updateCheck;
        std::function<void()> recalculateAllCategories;
        std::function<void()> syncCheck;
    };
    static StartChecks &startChecks();
    // Schedules tasks A and B 1000 ms from now; each does nothing when the main window is gone.
    static void scheduleStartTasks();
    static constexpr int64_t startTaskDelayMs = 1000;

    // With exit, ends the process with code 0 at once.
    static void windowClosing(bool exit);
};
