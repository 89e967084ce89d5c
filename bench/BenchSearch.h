#pragma once

#include "search/MySearchDataStore.h"
#include "search/MySearchThread.h"
#include "search/MySearchThreadInterface.h"
#include "util/MyTask.h"

#include <QString>

#include <cstdint>

// The search screen's search as the benchmarks run it: English to Hungarian, loose, external
// dictionaries on, at most 300 hits; the number of hits delivered.
namespace bench {

struct HitCount : MySearchThreadInterface {
    void initSearchResults(MySearchDataStorePtr results, const MyVector<QString> &, bool) override
    {
        hits = results->getRowCount();
    }
    void initListView() override {}
    int64_t hits = 0;
};

inline int64_t search(const QString &query, bool whole = false, bool examples = false)
{
    MySearchThread job;
    HitCount receiver;
    job.myInit(query, true, whole, false, examples, true, true, 0, &receiver);
    detach(job.run());
    return receiver.hits;
}

} // namespace bench
