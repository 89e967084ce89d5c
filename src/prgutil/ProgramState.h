#pragma once

// The program-wide state of the start-up.
class ProgramState {
public:
    // False at launch. The start-up sets it once the settings are initialised and it stays set;
    // texts are translated only from then on.
    static bool programStarted();
    static void setProgramStarted(bool started);
};
