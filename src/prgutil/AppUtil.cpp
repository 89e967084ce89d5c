#include "prgutil/AppUtil.h"

#include "db/MySysDataDbSQL.h"
#include "prgutil/MyDbUtil.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

// --- program identity

QString AppUtil::getProgramNameStr() { return MyUtil::fordit2(u"Lexora"_s); }

QString AppUtil::getBugReportAddress() { return u"support@lexora.example"_s; }

// --- system database

namespace {

std::unique_ptr<MySysDataDbSQL> &sysDataDbSlot()
{
    static std::unique_ptr<MySysDataDbSQL> slot;
    return slot;
}

QString exceptionText(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const MyException *>(&e))
        return own->toString();
    return QString::fromUtf8(e.what());
}

std::unique_ptr<MySysDataDbSQL> openOrCreate(const QString &path)
{
    if (QFileInfo::exists(path))
        return std::make_unique<MySysDataDbSQL>(path, false);
    try {
        auto db = std::make_unique<MySysDataDbSQL>(path, true);
        db->createDb();
        return db;
    } catch (...) {
        // Leave no half-made file behind: the next attempt starts from the file test again.
        QFile::remove(path);
        throw;
    }
}

// The scrambling key of stored passwords is a setting; the built-in key serves until one is stored.
QString readPasswordKey()
{
    const QString builtIn = MyUtilBase64::defaultPasswordKey();
    if (!AppUtil::isSysDataDbOpen())
        return builtIn;
    return AppUtil::getSysDataDb()
        .getProperty(QString::fromLatin1(MyUtilBase64::passwordKeySetting), builtIn)
        .value_or(builtIn);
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
    } catch (const std::exception &e) {
        throw MyException(u"No system database.\n\n"_s + path + exceptionText(e));
    }
    MyUtilBase64::setPasswordKeyReader(readPasswordKey);
    return *slot;
}

bool AppUtil::isSysDataDbOpen() { return sysDataDbSlot() != nullptr; }

void AppUtil::closeSysDataDb() { sysDataDbSlot().reset(); }
