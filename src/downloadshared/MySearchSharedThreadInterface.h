#pragma once

#include "downloadshared/MySearchSharedDataStore.h"

#include <cstdint>

// The receiver of a shared-list search: a first row of 0 is a new result that replaces the shown
// one, a later first row a further page to append.
class MySearchSharedThreadInterface {
public:
    virtual ~MySearchSharedThreadInterface() = default;
    virtual void initSearchSharedResults(const MySearchSharedDataStorePtr &page, int64_t fromRow) = 0;
};
