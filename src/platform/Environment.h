#pragma once

#include <QString>

#include <optional>

// What the program reads of its surroundings: environment variables, the user's folders, the host.
class Environment {
public:
    virtual ~Environment() = default;
    // The variable's value; empty when it is unset.
    virtual QString variable(const QString &name) const = 0;
    // The user's Downloads folder, when the platform knows one.
    virtual std::optional<QString> downloadsFolder() const = 0;
    virtual QString homeFolder() const = 0;
    virtual QString hostName() const = 0;
    // The system locale's name, such as "en_US".
    virtual QString localeName() const = 0;
};
