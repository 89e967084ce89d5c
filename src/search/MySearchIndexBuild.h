#pragma once

#include <QCoro/QCoroTask>
#include <QFuture>

#include <atomic>
#include <memory>

class MySearchWordIndex;
class MyWordLearningDbFile;

// The build of one open file's in-memory word index on a worker, started when the registry
// opens the file. The worker reads only tables of its own opened on the file for it, so it
// shares nothing with the UI thread's reads; the file takes the index when it is done and still
// open. Until then the search walks the file's index table. Dropping the build (the file
// closes, the registry rescans, the program ends) stops the worker and waits for it.
class MySearchIndexBuild {
public:
    ~MySearchIndexBuild();
    MySearchIndexBuild(const MySearchIndexBuild &) = delete;
    MySearchIndexBuild &operator=(const MySearchIndexBuild &) = delete;

    // Starts the build for a file with a word index; the file holds it in searchIndexBuild.
    static void start(const std::shared_ptr<MyWordLearningDbFile> &file);
    // While held, builds wait to start (tests of the search before its index is ready).
    static void hold(bool held);

private:
    struct Done;
    MySearchIndexBuild() = default;
    static QCoro::Task<> adopt(QFuture<std::shared_ptr<Done>> work, std::weak_ptr<MyWordLearningDbFile> file,
                               std::shared_ptr<std::atomic<bool>> cancelled);

    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    QFuture<std::shared_ptr<Done>> m_work;
};
