#pragma once

#include "platform/Clock.h"

class SystemClock : public Clock {
public:
    int64_t nowMicroseconds() const override;
};
