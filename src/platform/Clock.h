#pragma once

#include <cstdint>

// Where "now" comes from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t nowMicroseconds() const = 0;
};
