#pragma once

#include <cstdint>

// The owner of a long piece of work on the event loop: the work tells it how far it is at each of
// its steps and asks it whether to go on. Stopping is cooperative: the work ends at its next step.
class MyStopInterface {
public:
    virtual ~MyStopInterface() = default;

    virtual bool isStoppedProcess() = 0;
    // done of total, in the work's own units.
    virtual void setProgress(int64_t done, int64_t total) = 0;
};
