#pragma once

#include "platform/Environment.h"

#include <QHash>

// Settable surroundings. By default no variable is set, the home folder is the test's HOME and
// the Downloads folder is "Downloads" in it. Install with installFixedEnvironment().
class FixedEnvironment : public Environment {
public:
    FixedEnvironment();

    QString variable(const QString &name) const override { return m_variables.value(name); }
    std::optional<QString> downloadsFolder() const override { return m_downloads; }
    QString homeFolder() const override { return m_home; }
    QString hostName() const override { return m_hostName; }
    QString localeName() const override { return m_locale; }

    void setVariable(const QString &name, const QString &value) { m_variables.insert(name, value); }
    void setDownloadsFolder(std::optional<QString> path) { m_downloads = std::move(path); }
    void setHomeFolder(const QString &path) { m_home = path; }
    void setHostName(const QString &name) { m_hostName = name; }
    void setLocaleName(const QString &name) { m_locale = name; }

private:
    QHash<QString, QString> m_variables;
    std::optional<QString> m_downloads;
    QString m_home;
    QString m_hostName = QStringLiteral("test-host");
    QString m_locale = QStringLiteral("en_US");
};

FixedEnvironment &installFixedEnvironment();
