#pragma once

#include "search/MySearchDataStore.h"
#include "search/MySearchThreadInterface.h"

#include <QString>

#include <cstdint>
#include <memory>

class MySearchThread;

// The synchronous search: whole words, over own words, modules and dictionaries, no retries. The
// hits are in searchDataStore when fullInit returns; it stays null when the search was abandoned
// at a module without a word index.
class MySearchNow : public MySearchThreadInterface {
public:
    MySearchNow();
    ~MySearchNow() override;

    void fullInit(const QString &text, bool direction, bool exact, int64_t maxHits);

    void initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &tokens, bool direction) override;
    void initListView() override {}

    MySearchDataStorePtr searchDataStore;
    std::unique_ptr<MySearchThread> mySearchThread;
};
