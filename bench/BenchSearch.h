#pragma once

#include "db/MyWordLearningDbFile.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyDbUtil.h"
#include "search/MySearchOwnWords.h"
#include "search/MySearchDataStore.h"
#include "search/MySearchThread.h"
#include "search/MySearchThreadInterface.h"
#include "util/MyTask.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

// Opens the module files and lets the workers build their in-memory indexes, and the own words
// be read into memory (two minutes at most).
inline void waitForIndexes()
{
    QElapsedTimer clock;
    clock.start();
    const auto built = [] {
        for (const auto &file : MyDbUtil::getDbs(true))
            if (file->englishWordIndexTable() && !file->searchIndex)
                return false;
        return MySearchOwnWords::ready(AppUtil::getSysDataDb()) != nullptr;
    };
    while (!built() && clock.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace bench
