#pragma once

#include "util/Value.h"

// Helpers of the learning engine.
class MyLearnUtil {
public:
    // Words of downloaded modules have codes of the digits 0 to 9 only; own words have generated
    // codes. Null and "" are not numeric; any other value is read by its text form.
    static bool isNumericWordCode(const Value &wordCode);
};
