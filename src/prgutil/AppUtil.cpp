#include "prgutil/AppUtil.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "util/File_.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

// --- program identity

QString AppUtil::getProgramNameStr() { return MyUtil::fordit2(u"Lexora"_s); }

QString AppUtil::getAuthorStr() { return u"The Lexora developers"_s; }

QString AppUtil::getBugReportAddress() { return u"support@lexora.example"_s; }

// --- system database

namespace {

std::unique_ptr<MySysDataDbSQL> &sysDataDbSlot()
{
    static std::unique_ptr<MySysDataDbSQL> slot;
    return slot;
}

std::unique_ptr<MySysDataDbSQL> openOrCreate(const QString &path)
{
    if (QFileInfo::exists(path))
        return std::make_unique<MySysDataDbSQL>(path, false);
    try {
        // Made empty first, so the file is its owner's only (it holds the e-mail and the password
        // hash) and a start stopped in the creation finds an empty file, which it creates anew.
        File_::mkdirs(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
            throw MyFileSystemError(u"The database file cannot be created: "_s + file.errorString());
        file.close();
        auto db = std::make_unique<MySysDataDbSQL>(path, true);
        db->createDb();
        return db;
    } catch (...) {
        // Leave no half-made file behind: the next attempt starts from the file test again.
        QFile::remove(path);
        throw;
    }
}

// The settings that helpers below the database read once it is open: the UI language and the
// scrambling key of stored passwords (the built-in key serves until another one is stored).
void installSettingReaders()
{
    MyLanguageUtil::setLanguageSettingReader([] {
        return AppUtil::getSysDataDb().getProperty(u"LANGUAGE"_s, u"hu"_s).value_or(u"hu"_s);
    });
    MyUtilBase64::setPasswordKeyReader([] {
        const QString builtIn = MyUtilBase64::defaultPasswordKey();
        return AppUtil::getSysDataDb()
            .getProperty(QString::fromLatin1(MyUtilBase64::passwordKeySetting), builtIn)
            .value_or(builtIn);
    });
}

} // namespace

MySysDataDbSQL &AppUtil::getSysDataDb()
{
    auto &slot = sysDataDbSlot();
    if (slot)
        return *slot;
    const QString path = MyDbUtil::getConfigSysDataDbPath();
    try {
        slot = openOrCreate(path);
    } catch (const MySqliteError &error) {
        const QString message =
            u"No system database.\n\n"_s + path + MyUtil::getExceptionMessage(std::current_exception());
        if (error.isDamagedFile())
            throw MyDamagedFileError(message, path);
        throw MyException(message);
    } catch (...) {
        throw MyException(u"No system database.\n\n"_s + path + MyUtil::getExceptionMessage(std::current_exception()));
    }
    installSettingReaders();
    return *slot;
}

bool AppUtil::isSysDataDbOpen() { return sysDataDbSlot() != nullptr; }

void AppUtil::closeSysDataDb()
{
    MyLanguageUtil::setLanguageSettingReader(nullptr);
    MyLanguageUtil::resetCurLanguageCode();
    MyUtilBase64::setPasswordKeyReader(nullptr);
    sysDataDbSlot().reset();
}
