#include "prgutil/MyDbUtil.h"

#include "db/MyWordLearningDbFile.h"
#include "platform/Environment.h"
#include "platform/PlatformRegistry.h"
#include "prgutil/MyDbOrderComparator.h"
#include "prgutil/MyRegUtil.h"
#include "search/MySearchIndexBuild.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilFile.h"
#include "util/MyUtilSort.h"
#include "util/MyUtilString.h"

#include <QFileInfo>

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

QString MyDbUtil::getImageFileName(const QString &name) { return packFilePath(name, u".imgx"_s); }

QString MyDbUtil::getAudioFileName(const QString &name) { return packFilePath(name, u".audx"_s); }

void MyDbUtil::resetPaths()
{
    downloadsPath.clear();
    runDirPath.clear();
    dataDirPath.clear();
    s_basePath.clear();
    s_userHomePath.clear();
}

// --- module registry

MyDbUtil &MyDbUtil::getInstance()
{
    if (!s_instance) {
        s_instance = std::make_unique<MyDbUtil>();
        s_instance->openDatabases2();
    }
    return *s_instance;
}

void MyDbUtil::openDatabases() { getInstance().openDatabases2(); }

void MyDbUtil::openDatabases2()
{
    closeDatabases();
    std::map<QString, DbPtr> none;
    scanFolder(none);
}

void MyDbUtil::reopenDatabasesKeepingFiles()
{
    MyDbUtil &r = getInstance();
    std::map<QString, DbPtr> open;
    for (const MyVector<DbPtr> *files : {&r.moduleDbV, &r.dictDbV})
        for (const DbPtr &file : *files)
            if (file)
                open.emplace(file->getFilePath(), file);
    r.moduleCodeV = {};
    r.moduleDbV = {};
    r.dictCodeV = {};
    r.dictDbV = {};
    r.scanFolder(open);
    for (const auto &entry : open)
        entry.second->close();
}

void MyDbUtil::scanFolder(std::map<QString, DbPtr> &reusable)
{
    ++s_scans;
    const QString folder = getDatabasePath();
    if (!File_::existsCompat(folder))
        File_::mkdirs(folder);
    for (const QString &name : File_::list(folder)) {
        const QString lower = name.toLower();
        const bool dictionary = lower.endsWith(u".wdic"_s);
        if (!dictionary && !lower.endsWith(u".wl"_s))
            continue;
        const QString path = folder + u'/' + name;
        // A FIFO or a device named like a module would block the start in its open.
        if (!QFileInfo(path).isFile()) {
            MyUtil::errorLog(std::make_exception_ptr(MyFileSystemError(u"Not a regular file, skipped: "_s + path)));
            continue;
        }
        if (const auto found = reusable.find(path); found != reusable.end()) {
            (dictionary ? dictCodeV : moduleCodeV).add(found->second->getDbModuleCode());
            (dictionary ? dictDbV : moduleDbV).add(found->second);
            reusable.erase(found);
            continue;
        }
        registerFile(path, dictionary);
    }
    sortKind(moduleDbV, moduleCodeV);
    sortKind(dictDbV, dictCodeV);
}

void MyDbUtil::registerFile(const QString &path, bool dictionary)
{
    try {
        auto file = std::make_shared<MyWordLearningDbFile>(path);
        if (MyRegUtil::compareVersions(MyRegUtil::getProgramFullVersion(),
                                       file->getModuleMinimumAndroidProgramVersion()) < 0) {
            file->close();  // closed at once, so the file can be replaced or deleted
            return;
        }
        const std::optional<QString> code = file->getDbModuleCode();
        (dictionary ? dictCodeV : moduleCodeV).add(code);
        (dictionary ? dictDbV : moduleDbV).add(file);
        MySearchIndexBuild::start(file);
    } catch (const std::exception &) {
        // The file object is gone with its tables, so nothing of it stays open.
        reportDamagedModule(path, std::current_exception());
    }
}

void MyDbUtil::reportDamagedModule(const QString &path, std::exception_ptr error)
{
    if (s_damagedReported.contains(path))
        return;
    s_damagedReported.insert(path);
    MyUtil::errorLog(error);
    const QString name = damagedModuleName(path);
    // Its current user may still hold it; the file closes when the last holder lets it go.
    MyDbUtil &r = getInstance();
    if (!releaseFrom(r.moduleDbV, r.moduleCodeV, path, false))
        releaseFrom(r.dictDbV, r.dictCodeV, path, false);
    MyUtil::msgError2(QString(), MyUtil::fordit2(u"The module file ## is damaged; download it again."_s)
                                     .replace(u"##"_s, MyUtilString::plainForMarkup(name)));
}

QString MyDbUtil::damagedModuleName(const QString &path)
{
    if (const DbPtr file = getDbFromFileName(path)) {
        try {
            if (const QString name = file->getModuleName(); !name.isEmpty())
                return name;
        } catch (const std::exception &) {
            // The parameters are damaged too: the file's own name tells the module.
        }
    }
    return QFileInfo(path).completeBaseName();
}

void MyDbUtil::sortKind(MyVector<DbPtr> &files, MyVector<std::optional<QString>> &codes)
{
    MyUtilSort::sortVectorOneDimension<DbPtr>(files, -1, false, [](const DbPtr &a, const DbPtr &b) {
        return MyDbOrderComparator::compare(a.get(), b.get());
    });
    codes.removeAllElements();
    for (const DbPtr &file : files)
        codes.add(file ? file->getDbModuleCode() : std::nullopt);
}

void MyDbUtil::closeDatabases()
{
    for (const DbPtr &file : moduleDbV)
        if (file)
            file->close();
    for (const DbPtr &file : dictDbV)
        if (file)
            file->close();
    moduleCodeV = {};
    moduleDbV = {};
    dictCodeV = {};
    dictDbV = {};
}

MyVector<MyDbUtil::DbPtr> MyDbUtil::getDbs(bool withDictionaries)
{
    const MyDbUtil &r = getInstance();
    MyVector<DbPtr> files;
    for (const DbPtr &file : r.moduleDbV)
        if (file)
            files.add(file);
    if (withDictionaries)
        for (const DbPtr &file : r.dictDbV)
            if (file)
                files.add(file);
    return files;
}

MyDbUtil::DbPtr MyDbUtil::getWordDb(const std::optional<QString> &code)
{
    const MyDbUtil &r = getInstance();
    if (!code)
        return nullptr;
    for (qsizetype i = 0; i < r.moduleDbV.size(); ++i)
        if (r.moduleDbV.get(i) && r.moduleCodeV.get(i) == code)
            return r.moduleDbV.get(i);
    for (qsizetype i = 0; i < r.dictDbV.size(); ++i)
        if (r.dictDbV.get(i) && r.dictCodeV.get(i) == code)
            return r.dictDbV.get(i);
    return nullptr;
}

MyDbUtil::DbPtr MyDbUtil::getDbFromFileName(const QString &path)
{
    const MyDbUtil &r = getInstance();
    for (const auto *files : {&r.moduleDbV, &r.dictDbV})
        for (const DbPtr &file : *files)
            if (file && file->getFilePath() == path)
                return file;
    return nullptr;
}

void MyDbUtil::releaseDbFile(const QString &path)
{
    MyDbUtil &r = getInstance();
    if (!releaseFrom(r.moduleDbV, r.moduleCodeV, path))
        releaseFrom(r.dictDbV, r.dictCodeV, path);
}

bool MyDbUtil::releaseFrom(MyVector<DbPtr> &files, MyVector<std::optional<QString>> &codes, const QString &path,
                           bool closing)
{
    for (qsizetype i = 0; i < files.size(); ++i) {
        const DbPtr file = files.get(i);
        if (file && file->getFilePath() == path) {
            if (closing)
                file->close();
            files.setElementAt(nullptr, i);
            codes.setElementAt(std::nullopt, i);
            return true;
        }
    }
    return false;
}

bool MyDbUtil::isA1A2B1B2TOURECON(const std::optional<QString> &code)
{
    if (!code)
        return false;
    for (const QString &prefix : {u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s, u"TOUR"_s, u"ECON"_s})
        if (code->startsWith(prefix))
            return true;
    return false;
}

bool MyDbUtil::isA1A2(const std::optional<QString> &code)
{
    return code && (code->startsWith(u"A1"_s) || code->startsWith(u"A2"_s));
}

bool MyDbUtil::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != u"."_s && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u".."_s) &&
           !name.contains(QChar(0));
}

QString MyDbUtil::packFilePath(const QString &name, const QString &extension)
{
    if (!isPlainFileName(name))
        throw MyFileSystemError(u"Not a plain pack name: "_s + name);
    const QString folder = getDatabasePath();
    const QString exact = name + extension;
    if (File_::existsCompat(folder + u'/' + exact) || !File_::isDirectory(folder))
        return folder + u'/' + exact;
    // Packs were named on a file system that ignores case; find one spelled otherwise.
    for (const QString &entry : File_::list(folder))
        if (entry.compare(exact, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    return folder + u'/' + exact;
}

void MyDbUtil::resetRegistry()
{
    s_damagedReported.clear();
    if (s_instance)
        s_instance->closeDatabases();
    s_instance.reset();
}
