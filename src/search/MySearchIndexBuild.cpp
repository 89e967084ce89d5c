#include "search/MySearchIndexBuild.h"

#include "db/MyWordLearningDbFile.h"
#include "search/MySearchWordIndex.h"
#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyTask.h"

#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <vector>

namespace {

bool s_held = false;
std::vector<std::weak_ptr<MyWordLearningDbFile>> s_waiting;

std::shared_ptr<MyDataStore> indexTableOf(const QList<std::shared_ptr<MyDataStore>> &tables)
{
    for (const auto &table : tables)
        if (const Value type = table->getProperty(QStringLiteral("DATASTORE_TYPE"));
            type.isText() && type.toText() == u"ENGLISHWORDINDEX")
            return table;
    return nullptr;
}

} // namespace

// The worker's tables stay with its result, open while it reads them, closed when the result goes.
struct MySearchIndexBuild::Done {
    QList<std::shared_ptr<MyDataStore>> tables;
    std::shared_ptr<MySearchWordIndex> index;
};

MySearchIndexBuild::~MySearchIndexBuild()
{
    m_cancelled->store(true);
    m_work.waitForFinished();
}

void MySearchIndexBuild::hold(bool held)
{
    s_held = held;
    if (held)
        return;
    for (const auto &waiting : std::exchange(s_waiting, {}))
        if (const auto file = waiting.lock())
            start(file);
}

void MySearchIndexBuild::start(const std::shared_ptr<MyWordLearningDbFile> &file)
{
    if (!file->englishWordIndexTable())
        return;
    if (s_held) {
        s_waiting.push_back(file);
        return;
    }
    // Opened here, beside the file's own tables, so that both read the same file; a damaged
    // file is left to the search over the file's own tables, which tells the learner.
    QList<std::shared_ptr<MyDataStore>> tables;
    try {
        tables = MyDataStoreFile::openAllTables(file->getFilePath());
    } catch (...) {
        return;
    }
    const std::shared_ptr<MyDataStore> indexTable = indexTableOf(tables);
    if (!indexTable)
        return;
    std::shared_ptr<MySearchIndexBuild> build(new MySearchIndexBuild);
    const std::shared_ptr<std::atomic<bool>> cancelled = build->m_cancelled;
    build->m_work = QtConcurrent::run([tables = std::move(tables), indexTable, cancelled]() mutable {
        auto done = std::make_shared<Done>();
        done->tables = std::move(tables);
        try {
            auto index = std::make_shared<MySearchWordIndex>(*indexTable, cancelled.get());
            if (!cancelled->load())
                done->index = std::move(index);
        } catch (...) {
            // The search walks the file's own index table, which tells of the damage.
        }
        return done;
    });
    file->searchIndexBuild = build;
    detach(adopt(build->m_work, file, cancelled));
}

QCoro::Task<> MySearchIndexBuild::adopt(QFuture<std::shared_ptr<Done>> work,
                                        std::weak_ptr<MyWordLearningDbFile> file,
                                        std::shared_ptr<std::atomic<bool>> cancelled)
{
    // Neither the build nor the file may be there any more when the work is done.
    const std::shared_ptr<Done> done = co_await work;
    const std::shared_ptr<MyWordLearningDbFile> open = file.lock();
    if (cancelled->load() || !open || !done->index)
        co_return;
    open->searchIndex = done->index;
    open->searchIndexBuild.reset();
}
