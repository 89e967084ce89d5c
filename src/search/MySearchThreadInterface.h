#pragma once

#include "search/MySearchDataStore.h"
#include "util/MyVector.h"

#include <QString>

// The receiver of a search job's outcome.
class MySearchThreadInterface {
public:
    virtual ~MySearchThreadInterface() = default;
    // A finished search: its hits, the tokens searched (lower-cased, accents kept, none shorter than
    // two characters) and the direction that produced the hits (true: English to Hungarian).
    virtual void initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &tokens,
                                   bool direction) = 0;
    // The search was abandoned after a message; the receiver redraws its list.
    virtual void initListView() = 0;
};
