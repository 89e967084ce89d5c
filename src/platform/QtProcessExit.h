#pragma once

#include "platform/ProcessExit.h"

// Leaves the event loop, so start-up code after it and the destructors still run.
class QtProcessExit : public ProcessExit {
public:
    void exit(int code) override;
};
