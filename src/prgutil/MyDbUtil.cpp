#include "prgutil/MyDbUtil.h"

#include "platform/Environment.h"
#include "platform/PlatformRegistry.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtilFile.h"

using namespace Qt::StringLiterals;

// --- data folders

namespace {

const QString kUserHome = QStringLiteral("USERHOME");
const QString kRunDir = QStringLiteral("RUNDIR");

// A Windows home variable with its drive put in front; kept only when it names something that
// exists and is at least 7 characters long.
QString homeCandidate(const QString &variable)
{
    const Environment &env = PlatformRegistry::environment();
    QString path = env.variable(variable);
    if (path.isEmpty())
        return {};
    if (!path.contains(u':')) {
        QString drive = env.variable(QStringLiteral("HOMEDRIVE"));
        if (drive.isEmpty())
            drive = QStringLiteral("C:");
        if (!drive.contains(u':'))
            drive += u':';
        path = drive + path;
    }
    if (!File_::existsCompat(path) || path.size() < 7)
        return {};
    return path;
}

QString nonEmpty(const QString &path, const char *what)
{
    if (path.isEmpty())
        throw MyStateError(QStringLiteral("The %1 is not known yet").arg(QLatin1String(what)));
    return path;
}

} // namespace

QCoro::Task<> MyDbUtil::initPlatformPathsAsync()
{
    downloadsPath = PlatformRegistry::environment().downloadsFolder().value_or(QString());
    const QString dataFolder = getUserHomePath();
    runDirPath = dataFolder;
    dataDirPath = dataFolder;
    co_return;
}

QString MyDbUtil::getSdcardPath()
{
    if (!s_basePath.isEmpty())
        return s_basePath;
    QString base = homeCandidate(QStringLiteral("HOMEPATH"));
    if (base.isEmpty())
        base = homeCandidate(QStringLiteral("USERPROFILE"));
    if (base.isEmpty() && !downloadsPath.isEmpty())
        base = MyUtilFile::getDirectoryNameFromFileName(downloadsPath);
    if (base.isEmpty())
        base = PlatformRegistry::environment().homeFolder();
    if (base.isEmpty())
        throw MyException(QStringLiteral("No folder was found for the program's data"));
    s_basePath = base;
    return s_basePath;
}

QString MyDbUtil::getUserHomePath()
{
    if (s_userHomePath.isEmpty())
        s_userHomePath = MyUtilFile::getAbsolutePath(getSdcardPath() + u"/Verbalo"_s);
    return s_userHomePath;
}

QString MyDbUtil::getDataDirModePath(const QString &mode)
{
    if (mode == kUserHome)
        return getUserHomePath();
    if (mode == kRunDir)
        return nonEmpty(runDirPath, "program's run folder");
    return nonEmpty(dataDirPath, "program's data folder");
}

QString MyDbUtil::getConfigPath(const QString &mode) { return getDataDirModePath(mode) + u"/CONFIG/"_s; }

QString MyDbUtil::getConfigSysDataDbPath() { return getConfigPath(kUserHome) + u"MySysData.db"_s; }

QString MyDbUtil::getDatabasePath(const QString &mode) { return getDataDirModePath(mode) + u"/databases"_s; }

QString MyDbUtil::getImagePath(const QString &mode) { return getDataDirModePath(mode) + u"/images"_s; }

QString MyDbUtil::getImagePathForSync(bool sync)
{
    const QString images = getImagePath(kUserHome);
    return sync ? images + u"/sync"_s : images;
}

QString MyDbUtil::getCachePath() { return getDataDirModePath() + u"/tmp"_s; }

QString MyDbUtil::getImageCachePath() { return getCachePath() + u"/cache_images"_s; }

QString MyDbUtil::getImageFileName(const QString &name) { return getDatabasePath() + u'/' + name + u".imgx"_s; }

QString MyDbUtil::getAudioFileName(const QString &name) { return getDatabasePath() + u'/' + name + u".audx"_s; }

void MyDbUtil::resetPaths()
{
    downloadsPath.clear();
    runDirPath.clear();
    dataDirPath.clear();
    s_basePath.clear();
    s_userHomePath.clear();
}
