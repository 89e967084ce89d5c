#include "platform/SystemEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>

QString SystemEnvironment::variable(const QString &name) const { return qEnvironmentVariable(name.toLocal8Bit()); }

std::optional<QString> SystemEnvironment::downloadsFolder() const
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString SystemEnvironment::homeFolder() const { return QDir::homePath(); }

QString SystemEnvironment::hostName() const { return QSysInfo::machineHostName(); }

QString SystemEnvironment::localeName() const { return QLocale::system().name(); }
