#pragma once

#include <QString>

#include <cstdint>

// An integer out-parameter: the caller makes it with 0 and the called operation sets it.
struct MyReturnInteger {
    int64_t value = 0;

    QString toString() const { return QString::number(value); }
};
