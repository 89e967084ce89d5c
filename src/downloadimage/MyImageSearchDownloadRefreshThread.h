#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

class ImageView;
class WidgetState;

// The one worker that fetches the previews of the picture search, one after the other. It ends
// when the queue is empty or a download fails; the next request starts a new one, which serves
// what was still waiting.
class MyImageSearchDownloadRefreshThread {
public:
    struct Request {
        ImageView *view = nullptr;
        std::weak_ptr<std::optional<int64_t>> viewAlive;
        QString webAddress;
        int64_t request = 0;
        WidgetState *state = nullptr;
        std::weak_ptr<const void> stateAlive;
    };

    static constexpr size_t frontFrom = 15;
    // The most a preview may take.
    static constexpr int64_t maxPreviewBytes = int64_t(8) << 20;

    // Queues the request and starts the worker when none runs.
    static void addDownload(ImageView *view, const QString &webAddress, int64_t request, WidgetState *state);
    static void clearQueue();
    static const std::deque<Request> &toDownloadVV() { return s_queue; }
    static bool isRunning() { return s_worker == s_generation; }
    // Downloads made since the program started.
    static int64_t downloadCount() { return s_downloads; }

private:
    static QCoro::Task<> start(uint64_t generation);

    inline static std::deque<Request> s_queue;
    // A new queue is a new generation; a worker of an older one ends and drops what it fetched.
    inline static uint64_t s_generation = 1;
    inline static uint64_t s_worker = 0;
    inline static int64_t s_downloads = 0;
};
