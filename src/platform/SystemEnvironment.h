#pragma once

#include "platform/Environment.h"

class SystemEnvironment : public Environment {
public:
    QString variable(const QString &name) const override;
    std::optional<QString> downloadsFolder() const override;
    QString homeFolder() const override;
    QString hostName() const override;
    QString localeName() const override;
};
