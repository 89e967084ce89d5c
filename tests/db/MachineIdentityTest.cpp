#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "prgutil/SpecUtil.h"
#include "support/FixedEnvironment.h"
#include "support/ScriptedRandom.h"
#include "support/SysDataDbFixture.h"
#include "support/TestName.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MachineIdentityTest : public SysDataDbFixture {
protected:
    MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }
};

TEST_F(MachineIdentityTest, TheInstallationNumberIsDrawnOnceAndNeverHoldsSixSix)
{
    ScriptedRandom &random = installScriptedRandom();
    random.script({5660001, 1234567});  // 6660001 holds "66", so a second draw is needed
    EXPECT_EQ(MyUtil::getHostNameRandomID(), u"2234567"_s);
    EXPECT_EQ(random.boundsAsked(), (std::deque<int64_t>{8000000, 8000000}));
    EXPECT_EQ(db().getDbParameter(u"RANDOM"_s), u"2234567"_s);

    AppUtil::closeSysDataDb();
    EXPECT_EQ(MyUtil::getHostNameRandomID(), u"2234567"_s);
    EXPECT_EQ(random.boundsAsked().size(), 2u) << "a stored number is not drawn again";
}

TEST_F(MachineIdentityTest, AnEmptyStoredNumberIsReplaced)
{
    installScriptedRandom().script({42});
    db().setProperty(u"RANDOM"_s, u""_s);
    EXPECT_EQ(MyUtil::getHostNameRandomID(), u"1000042"_s);
}

struct HostNameCase {
    const char *name;
    std::optional<QString> stored;
    QString expected;
    bool rewritten;
};

void PrintTo(const HostNameCase &c, std::ostream *os) { *os << c.name; }

class HostNameTest : public MachineIdentityTest, public ::testing::WithParamInterface<HostNameCase> {};

TEST_P(HostNameTest, SettlesOnThisInstallationOrComputer)
{
    const auto &c = GetParam();
    environment().setHostName(u"Lab-PC"_s);
    db().setProperty(u"RANDOM"_s, u"1234567"_s);
    if (c.stored)
        db().setProperty(u"HNAME"_s, *c.stored);
    EXPECT_EQ(MyUtil::getHostName(), c.expected);
    EXPECT_EQ(db().getDbParameter(u"HNAME"_s), c.rewritten ? std::optional(c.expected) : c.stored);

    db().setProperty(u"HNAME"_s, u"changed later"_s);
    EXPECT_EQ(MyUtil::getHostName(), c.expected) << "found once per run";
}

INSTANTIATE_TEST_SUITE_P(Settings, HostNameTest, ::testing::Values(
    HostNameCase{"none stored takes the installation number", std::nullopt, u"1234567"_s, true},
    HostNameCase{"the computer in other letter case stays", u"LAB-pc"_s, u"LAB-pc"_s, false},
    HostNameCase{"the installation number stays", u"1234567"_s, u"1234567"_s, false},
    HostNameCase{"a copied database gets this installation", u"OtherPC"_s, u"1234567"_s, true}),
    [](const auto &info) { return testName(info.param.name); });

TEST_F(MachineIdentityTest, WithoutADatabaseTheMachineNameIsNoHost)
{
    QDir().mkpath(QFileInfo(sysDataDbPath()).path());
    QFile garbage(sysDataDbPath());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(2048, 'x'));
    garbage.close();
    EXPECT_EQ(MyUtil::getHostName(), u"NOHOST"_s);
    EXPECT_THROW(MyUtil::getHostNameRandomID(), MyException);
}

TEST_F(MachineIdentityTest, DeviceIdAndCountry)
{
    environment().setHostName(u"Lab-PC"_s);
    db().setProperty(u"RANDOM"_s, u"1234567"_s);
    EXPECT_EQ(SpecUtil::getDeviceId(), u""_s);
    EXPECT_EQ(SpecUtil::getDeviceId(true, true), u"1234567-Lab-PC"_s);
    EXPECT_EQ(MyUtil::getHostName2(), u"Lab-PC"_s);

    environment().setLocaleName(u"de_DE"_s);
    EXPECT_EQ(MyUtil::getCountry(), u"DE"_s);
    environment().setLocaleName(u"hu_HU"_s);
    EXPECT_EQ(MyUtil::getCountry(), u"HU"_s);
}

} // namespace
