#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

class ImageView;
class WidgetState;

// The one background worker that fetches the pictures views wait for. While fewer than 15
// requests wait, a new one queues at the end; from 15 on at the front, so that the latest
// requests (what the learner looks at now) come first.
class MyImageDownloadRefreshThread {
public:
    struct Request {
        ImageView *view = nullptr;
        std::weak_ptr<std::optional<int64_t>> viewAlive;
        QString reference;
        int64_t request = 0;
        int width = 0, height = 0;
        WidgetState *state = nullptr;
        std::weak_ptr<const void> stateAlive;
    };

    static constexpr size_t frontFrom = 15;

    // Queues the request and starts the worker when none runs.
    static void addDownload(ImageView *view, const QString &reference, int64_t request, int width, int height,
                            WidgetState *state);
    static bool isRunning() { return s_running; }
    static const std::deque<Request> &toDownloadVV() { return s_queue; }

    // Queues by the rule above, without starting anything.
    static void enqueue(std::deque<Request> &queue, Request request);

private:
    // Works the queue off; a picture that cannot be fetched or saved is dropped without a word.
    static QCoro::Task<> run();

    inline static std::deque<Request> s_queue;
    inline static bool s_running = false;
};
