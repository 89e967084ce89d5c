#pragma once

#include <cstdint>

// The synchronisation client. For now only the mark of rows that are never sent.
class MySync {
public:
    // Written into mod_up_id of rows the synchronisation must skip.
    static constexpr int64_t MOD_UP_ID_DONOTSEND = -100;
};
