#include "support/FixedEnvironment.h"

#include "platform/PlatformRegistry.h"

#include <QDir>

#include <memory>

FixedEnvironment::FixedEnvironment() : m_downloads(QDir::homePath() + QStringLiteral("/Downloads")), m_home(QDir::homePath()) {}

FixedEnvironment &installFixedEnvironment()
{
    auto environment = std::make_unique<FixedEnvironment>();
    FixedEnvironment &ref = *environment;
    PlatformRegistry::setEnvironment(std::move(environment));
    return ref;
}
