#pragma once

// Reads the system's font configuration on a second thread while the start-up works on the disk.
// Reading it is the longest single step before the first text can be measured (a few
// milliseconds of configuration files), and it needs nothing of the program; the toolkit's own
// font set-up then finds it done. Only the program's entry point starts it.
class FontWarmUp {
public:
    static void start();
    // Returns once the configuration is read; at once when it was never started. After a started
    // warm-up it also names the application font by the family it resolves to (see there).
    static void wait();
};
