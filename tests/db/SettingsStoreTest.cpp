#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyLanguageUtil.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "util/MyUtilBase64.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class SettingsStoreTest : public SysDataDbFixture {
protected:
    MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
    // Changes a setting behind the store's back, so only a new query can see it.
    void storeBehindTheCache(const QString &name, const QString &value)
    {
        RawSqlite(sysDataDbPath())
            .exec(u"INSERT OR REPLACE INTO dbparameter (name, value) VALUES ('%1', '%2')"_s.arg(name, value));
    }
};

TEST_F(SettingsStoreTest, AStoredEmptyTextIsNotTheDefault)
{
    db().setDbParameter(u"LANGUAGE"_s, u""_s);
    EXPECT_EQ(db().getProperty(u"LANGUAGE"_s, u"hu"_s), u""_s);
    EXPECT_EQ(db().getProperty(u"MISSING"_s, u"hu"_s), u"hu"_s);

    db().setDbParameter(u"NULLED"_s, std::nullopt);
    EXPECT_EQ(RawSqlite(sysDataDbPath()).scalar(u"SELECT value FROM dbparameter WHERE name='NULLED'"_s), u"NULL"_s);
    EXPECT_EQ(db().getDbParameter(u"NULLED"_s), std::nullopt);
    EXPECT_EQ(db().getProperty(u"NULLED"_s, u"hu"_s), u"hu"_s);
}

TEST_F(SettingsStoreTest, AMissIsCachedAndAWriteDropsTheEntry)
{
    EXPECT_EQ(db().getDbParameter(u"COLOR"_s), std::nullopt);
    storeBehindTheCache(u"COLOR"_s, u"red"_s);
    EXPECT_EQ(db().getDbParameter(u"COLOR"_s), std::nullopt) << "the miss is answered from the cache";

    db().setDbParameter(u"COLOR"_s, u"blue"_s);
    storeBehindTheCache(u"COLOR"_s, u"green"_s);
    EXPECT_EQ(db().getDbParameter(u"COLOR"_s), u"green"_s) << "the write left no entry; the read queries";
    storeBehindTheCache(u"COLOR"_s, u"black"_s);
    EXPECT_EQ(db().getDbParameter(u"COLOR"_s), u"green"_s) << "and caches what it found";

    db().deleteDbParameter(u"COLOR"_s);
    EXPECT_EQ(db().getDbParameter(u"COLOR"_s), std::nullopt);
}

TEST_F(SettingsStoreTest, StoringTheStoredTextWritesNothingAndARollbackForgetsWhatItRead)
{
    db().setDbParameter(u"WINDOW_X"_s, u"10.0"_s);
    const int writes = sqlite3_total_changes(db().handle());
    db().setDbParameter(u"WINDOW_X"_s, u"10.0"_s);
    EXPECT_EQ(sqlite3_total_changes(db().handle()), writes);

    EXPECT_ANY_THROW(db().runInTransaction([&] {
        db().setDbParameter(u"WINDOW_X"_s, u"20.0"_s);
        EXPECT_EQ(db().getDbParameter(u"WINDOW_X"_s), u"20.0"_s);
        throw std::runtime_error("abandoned");
    }));
    EXPECT_EQ(db().getDbParameter(u"WINDOW_X"_s), u"10.0"_s);
    db().setDbParameter(u"WINDOW_X"_s, u"20.0"_s);
    EXPECT_EQ(RawSqlite(sysDataDbPath()).scalar(u"SELECT value FROM dbparameter WHERE name='WINDOW_X'"_s), u"20.0"_s);
}

TEST_F(SettingsStoreTest, ValuesComeBackUnchangedAndNamesAreCaseSensitive)
{
    const QString odd = u"it's\n'quoted'\r\n; DROP TABLE dbparameter; --"_s;
    db().setProperty(u"ODD"_s, odd);
    db().setProperty(u"odd"_s, u"lower"_s);
    AppUtil::closeSysDataDb();
    EXPECT_EQ(db().getDbParameter(u"ODD"_s), odd);
    EXPECT_EQ(db().getDbParameter(u"odd"_s), u"lower"_s);
}

TEST_F(SettingsStoreTest, NumbersAndTheMaximisedFlag)
{
    db().setProperty(u"X"_s, u"412.5"_s);
    db().setProperty(u"Y"_s, u"wide"_s);
    EXPECT_EQ(db().getDoubleProperty(u"X"_s), 412.5);
    EXPECT_EQ(db().getDoubleProperty(u"Y"_s), 0.0);
    EXPECT_EQ(db().getDoubleProperty(u"Z"_s), 0.0);

    EXPECT_FALSE(db().getBoolProperty());
    db().setProperty(u"WINDOW_ISMAXIMUM"_s, u"YES"_s);
    EXPECT_TRUE(db().getBoolProperty());
}

TEST_F(SettingsStoreTest, ThePasswordKeyIsASettingWithTheBuiltInDefault)
{
    const QString setting = QString::fromLatin1(MyUtilBase64::passwordKeySetting);
    db();
    EXPECT_EQ(MyUtilBase64::passwordKey(), MyUtilBase64::defaultPasswordKey());
    db().setProperty(setting, u"another key"_s);
    EXPECT_EQ(MyUtilBase64::passwordKey(), u"another key"_s);
}

TEST_F(SettingsStoreTest, ParameterAccessorsReadTheStoreAndKeepTheirFirstAnswer)
{
    db().setProperty(u"LANGUAGE"_s, u"hu"_s);
    db().setProperty(u"MODULE_NAME_HU"_s, u"Rendszer"_s);
    EXPECT_EQ(db().getModuleName(), u"Rendszer"_s);
    db().setProperty(u"LANGUAGE"_s, u"en"_s);
    MyLanguageUtil::resetCurLanguageCode();
    EXPECT_EQ(MyLanguageUtil::getCurLanguageCode(), u"en"_s);
    EXPECT_EQ(db().getModuleName(), u"Rendszer"_s);

    db().deleteDbParameter(u"STRU_VERSION"_s);
    db().initStruVersion();
    EXPECT_EQ(db().getStruVersion(), u"1.0"_s);
}

} // namespace
