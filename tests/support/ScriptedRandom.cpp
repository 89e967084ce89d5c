#include "support/ScriptedRandom.h"

#include "platform/PlatformRegistry.h"

#include <memory>

int64_t ScriptedRandom::nextInt(int64_t bound)
{
    m_bounds.push_back(bound);
    if (m_draws.empty())
        return 0;
    const int64_t draw = m_draws.front();
    m_draws.pop_front();
    return draw % bound;
}

double ScriptedRandom::nextDouble()
{
    if (m_draws.empty())
        return 0.0;
    const int64_t draw = m_draws.front();
    m_draws.pop_front();
    return double(draw % 1000) / 1000.0;
}

ScriptedRandom &installScriptedRandom()
{
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom &ref = *random;
    PlatformRegistry::setRandom(std::move(random));
    return ref;
}
