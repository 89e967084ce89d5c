#pragma once

#include <cstdint>
#include <memory>

class MyPlayMp3;

// Watches one item of a script player that takes time; when the item ends it asks the player
// for the next step. The player cancels it to end it without a next step.
class MyPlayMp3Watcher : public std::enable_shared_from_this<MyPlayMp3Watcher> {
public:
    explicit MyPlayMp3Watcher(std::weak_ptr<MyPlayMp3> outer) : outer(std::move(outer)) {}
    virtual ~MyPlayMp3Watcher() = default;

    std::weak_ptr<MyPlayMp3> outer;
    bool cancelled = false;

protected:
    // The poll step of a watcher, and how long it waits for its item to start.
    static constexpr int64_t stepMs = 100;
    static constexpr int64_t startBoundMs = 2000;

    // The item is over: unless cancelled, forgets this watcher in the player and, unless the
    // player is stopped, asks for the next step.
    void finish();
    virtual void forgetIn(MyPlayMp3 &player) const = 0;
};
