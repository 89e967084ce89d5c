#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The per-user data folder "Verbalo" and the paths inside it. Start-up finds the folder once;
// the rest only hands out path texts, joined with "/", and creates nothing.
class MyDbUtil {
public:
    // --- data folders

    // Set once by initPlatformPathsAsync; empty before.
    inline static QString downloadsPath;
    inline static QString runDirPath;
    inline static QString dataDirPath;

    // Asks the platform for the Downloads folder, then fixes the data folder in runDirPath and
    // dataDirPath. Without a Downloads folder the home folder serves as the base.
    static QCoro::Task<> initPlatformPathsAsync();

    // The base folder: HOMEPATH, else USERPROFILE (each with the drive rule, kept only when it
    // exists and has at least 7 characters), else the parent of the Downloads folder, else home.
    static QString getSdcardPath();
    static QString getUserHomePath();
    static QString getDataDirModePath(const QString &mode = QStringLiteral("USERHOME"));
    static QString getConfigPath(const QString &mode = QStringLiteral("USERHOME"));
    static QString getConfigSysDataDbPath();
    static QString getDatabasePath(const QString &mode = QStringLiteral("USERHOME"));
    static QString getImagePath(const QString &mode = QStringLiteral("USERHOME"));
    static QString getImagePathForSync(bool sync);
    static QString getCachePath();
    static QString getImageCachePath();
    static QString getImageFileName(const QString &name);
    static QString getAudioFileName(const QString &name);

    // Forgets every folder found, so the next call computes them again (tests, between cases).
    static void resetPaths();

private:
    inline static QString s_basePath;
    inline static QString s_userHomePath;
};
