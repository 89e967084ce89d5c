#include "search/MySearchNow.h"

#include "search/MySearchThread.h"
#include "util/MyTask.h"

MySearchNow::MySearchNow() = default;

MySearchNow::~MySearchNow() = default;

void MySearchNow::fullInit(const QString &text, bool direction, bool exact, int64_t maxHits)
{
    mySearchThread = std::make_unique<MySearchThread>();
    mySearchThread->myInit(text, direction, true, exact, false, true, false, maxHits, this);
    mySearchThread->postToUi = false;
    // Nothing in the search waits, so the task has delivered when it returns.
    detach(mySearchThread->doSearch());
}

void MySearchNow::initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &, bool)
{
    searchDataStore = std::move(results);
}
