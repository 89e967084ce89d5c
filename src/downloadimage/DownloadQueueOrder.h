#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// The order of the picture download queues: while fewer than frontFrom requests wait, a new one
// goes last; from then on first, so the pictures the learner looks at now come before those
// already scrolled past.
template <typename Request> void enqueueFavouringNewest(std::deque<Request> &queue, Request request, size_t frontFrom)
{
    if (queue.size() < frontFrom)
        queue.push_back(std::move(request));
    else
        queue.push_front(std::move(request));
}
