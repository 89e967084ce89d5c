#pragma once

#include "sync/MySyncTable.h"

#include <vector>

// The five synchronised tables in their fixed order (the order of the connection's list, of the
// deletion upload and of the upload), made afresh for every use.
class MySyncTables {
public:
    MySyncTables();

    void addTables();
    // Empties the five tables (module rows too) and the tombstones, without tombstones of its own,
    // in one transaction; a positive "DEV_UP_ID" becomes "0", a request value stays. "DEV_ID"
    // stays, so the server still knows the device. The pages are then reloaded.
    void deleteLocalData();

    std::vector<MySyncTable> syncTableV;
};
