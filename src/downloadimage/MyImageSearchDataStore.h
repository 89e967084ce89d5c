#pragma once

#include "util/MyDataStore.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

// One page of picture-search hits, or all pages loaded so far: the picture's number, the
// addresses of its preview and of the full picture, and its author.
class MyImageSearchDataStore : public MyDataStore {
public:
    enum ColumnIndex { ID = 0, PREVIEW_URL = 1, IMAGE_URL = 2, IMAGE_AUTHOR = 3 };

    MyImageSearchDataStore();

    // The rows of the page appended, in their order.
    void append(const MyImageSearchDataStore &page);
};

using MyImageSearchDataStorePtr = std::shared_ptr<MyImageSearchDataStore>;
