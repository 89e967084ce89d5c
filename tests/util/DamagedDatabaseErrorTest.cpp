// Work on the event loop whose errors only reach the console still shows a damaged database in a
// box: the learner must know, whatever work met it.

#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include "support/AlertDriver.h"
#include "support/SysDataDbFixture.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DamagedDatabaseError : public SysDataDbFixture {};

TEST_F(DamagedDatabaseError, APostedStepThatMeetsItOpensTheErrorBox)
{
    VirtualScheduler &scheduler = installVirtualScheduler();
    MyUtil::post([] { throw MyException(u"an ordinary failure"_s); });
    scheduler.advance(1000);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "other errors stay on the console";

    AppUtil::closeSysDataDb();
    QDir().mkpath(QFileInfo(sysDataDbPath()).path());
    QFile file(sysDataDbPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    MyUtil::post([] { AppUtil::getSysDataDb().getProperty(u"LANGUAGE"_s, u"hu"_s); });
    scheduler.advance(1000);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u"Error"_s);
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).simplified().contains(u"file is not a database"_s));
}

} // namespace
