#pragma once

#include <memory>
#include <utility>

// Counts itself in a shared tally while it lives: a member of the objects a test counts (the
// models of a list's rows), so the test sees how many of them are alive.
class LiveCount {
public:
    explicit LiveCount(std::shared_ptr<int> tally) : m_tally(std::move(tally)) { ++*m_tally; }
    LiveCount(const LiveCount &) = delete;
    LiveCount &operator=(const LiveCount &) = delete;
    ~LiveCount() { --*m_tally; }

private:
    std::shared_ptr<int> m_tally;
};
