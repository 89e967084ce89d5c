#pragma once

#include "platform/RandomSource.h"

#include <deque>

// Draws come from a script; once it runs out, every draw is 0. Records the bounds asked for.
class ScriptedRandom : public RandomSource {
public:
    void script(std::initializer_list<int64_t> draws) { m_draws.insert(m_draws.end(), draws); }
    int64_t nextInt(int64_t bound) override;
    double nextDouble() override;
    const std::deque<int64_t> &boundsAsked() const { return m_bounds; }

private:
    std::deque<int64_t> m_draws;
    std::deque<int64_t> m_bounds;
};

ScriptedRandom &installScriptedRandom();
