#pragma once

#include "util/MyVector.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

class MyDb;
class MyWordLearningDbFile;

// The per-user data folder "Verbalo" and the paths inside it. Start-up finds the folder once;
// the rest only hands out path texts, joined with "/", and creates nothing.
//
// The module registry: the one process-wide list of open word-list modules (".wl") and
// dictionaries (".wdic") of the databases folder, each kind in ascending order of module code.
// The registry owns the files it lists; they stay open until the next scan.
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

    // --- module registry
    using DbPtr = std::shared_ptr<MyWordLearningDbFile>;

    // The registry, created and scanned on the first call.
    static MyDbUtil &getInstance();
    // Rescans the databases folder.
    static void openDatabases();
    // Closes everything and scans the folder again; a damaged file is reported and skipped, a
    // module that needs a newer program is skipped silently.
    void openDatabases2();
    // Scans the folder again like openDatabases, but a file still there keeps its open object,
    // so word records that covered pages hold on it go on reading; only files gone are closed.
    static void reopenDatabasesKeepingFiles();
    // How often the folder was scanned: what was read from its packs holds until the next scan,
    // which follows every download.
    static uint64_t scanCount() { return s_scans; }
    void closeDatabases();
    // The modules in registry order, then the dictionaries when asked for.
    static MyVector<DbPtr> getDbs(bool withDictionaries = true);
    // The first file of that module code, modules before dictionaries; null when none.
    static DbPtr getWordDb(const std::optional<QString> &code);
    static DbPtr getDb(const std::optional<QString> &code) { return getWordDb(code); }
    // The first file opened from exactly that path text; null when none.
    static DbPtr getDbFromFileName(const QString &path);
    // Closes the registered file of that path before it is replaced, and clears its entry in the
    // lists of its own kind only; the other kind's lists keep their files.
    static void releaseDbFile(const QString &path);
    // Tells the learner once per run, by the module's name, that the file is damaged, and takes
    // it out of the registry so the other modules go on without it.
    static void reportDamagedModule(const QString &path, std::exception_ptr error);
    static bool isA1A2B1B2TOURECON(const std::optional<QString> &code);
    static bool isA1A2(const std::optional<QString> &code);
    // A name from a file or a server names a file inside its folder: no separator, no "..".
    static bool isPlainFileName(const QString &name);
    // Closes the registry and forgets it, so the next use scans again (tests, between cases).
    static void resetRegistry();

    MyVector<std::optional<QString>> moduleCodeV;
    MyVector<DbPtr> moduleDbV;
    MyVector<std::optional<QString>> dictCodeV;
    MyVector<DbPtr> dictDbV;

private:
    void registerFile(const QString &path, bool dictionary);
    // Registers every module file of the folder, reusing the open object of a path in reusable
    // (which keeps only the ones not reused).
    void scanFolder(std::map<QString, DbPtr> &reusable);
    static void sortKind(MyVector<DbPtr> &files, MyVector<std::optional<QString>> &codes);
    static bool releaseFrom(MyVector<DbPtr> &files, MyVector<std::optional<QString>> &codes, const QString &path,
                            bool closing = true);
    static QString damagedModuleName(const QString &path);
    static QString packFilePath(const QString &name, const QString &extension);
    inline static std::unique_ptr<MyDbUtil> s_instance;
    inline static uint64_t s_scans = 0;

    inline static QSet<QString> s_damagedReported;
    inline static QString s_basePath;
    inline static QString s_userHomePath;
};
