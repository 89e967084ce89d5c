// Which stored message pops up at start-up, on the test's clock, and the placeholders of a shown
// message.

#include "blog/MyBlogCheckThread.h"
#include "blog/MyBlogDialog.h"
#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "util/MyUtilDate.h"

#include "support/QtPrinters.h"
#include "support/SettableClock.h"
#include "support/SysDataDbFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const Date now = Date::fromDateAndTime(2024, 5, 10, 10, 0, 0);

Date daysFromNow(int64_t days) { return MyUtilDate::getDateAfterNDay(now, days); }

class PopupChoice : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        installSettableClock(now.microsecondsSinceEpoch());
        AppUtil::getSysDataDb().setDbParameter(u"INSTALL_DATETIME"_s,
                                               MyUtilDate::getInstallDateTimeString(daysFromNow(-3)));
        AppUtil::getSysDataDb().setDbParameter(u"INSTALL_LAST_DATETIME"_s,
                                               MyUtilDate::getInstallDateTimeString(daysFromNow(-1)));
    }
    // A visible, unread message received in the order of the calls.
    MySysDataDbSQL::BlogValues message(const QString &code)
    {
        MySysDataDbSQL::BlogValues v;
        v.code = code;
        v.title = code;
        v.visible = true;
        v.receivedDate = MyUtilDate::getDateAfterNDay(Date::fromDateAndTime(2024, 1, 1, 0, 0, 0), ++m_received);
        v.popupFromDate = daysFromNow(-1);
        return v;
    }
    static QString chosen()
    {
        const auto blog = MyBlogCheckThread::chooseDue(now);
        return blog ? blog->code : u"none"_s;
    }

private:
    int m_received = 0;
};

TEST_F(PopupChoice, OnlyADueMessagePopsUp)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    struct Case {
        const char *what;
        std::function<void(MySysDataDbSQL::BlogValues &)> change;
    };
    const std::vector<Case> notDue{
        {"popup start in the future", [](auto &v) { v.popupFromDate = daysFromNow(1); }},
        {"no popup start", [](auto &v) { v.popupFromDate.reset(); }},
        {"popup end passed", [](auto &v) { v.popupToDate = daysFromNow(-1); }},
        {"7 days after installing, installed 3 days ago", [](auto &v) { v.popupDaysFromInstall = 7; }},
        {"2 days after this version, started 1 day ago", [](auto &v) { v.popupDaysFromLastInstall = 2; }},
        {"already read", [](auto &v) { v.read = true; }},
        {"hidden", [](auto &v) { v.visible = false; }},
    };
    for (const Case &c : notDue) {
        db.execSQL(u"DELETE FROM blog"_s);
        auto v = message(QString::fromLatin1(c.what));
        c.change(v);
        db.setBlog(0, v);
        EXPECT_EQ(chosen(), u"none"_s) << c.what;
    }
    db.execSQL(u"DELETE FROM blog"_s);
    auto days = message(u"3 days after installing"_s);
    days.popupDaysFromInstall = 3;
    days.popupToDate = daysFromNow(1);
    db.setBlog(0, days);
    EXPECT_EQ(chosen(), u"3 days after installing"_s);
}

TEST_F(PopupChoice, TheLaterOfTwoDueMessagesIsChosenAndARunOutOneIsHidden)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    db.setBlog(0, message(u"first"_s));
    db.setBlog(0, message(u"second"_s));
    auto runOut = message(u"run out"_s);
    runOut.validToDate = daysFromNow(-1);
    const int64_t runOutId = db.setBlog(0, runOut);
    EXPECT_EQ(chosen(), u"second"_s);
    EXPECT_FALSE(db.isBlogVisible(runOutId)) << "a message whose time ran out is stored as hidden";
    EXPECT_TRUE(db.isBlogVisible(db.getBlogId(u"first"_s)));
}

TEST_F(PopupChoice, PlaceholdersAreFilledInUrlForm)
{
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_EQ(MyBlogDialog::withPlaceholders(u"a?e=[EMAIL]&n=[FULLNAME]&os=[OS_NAME]&d=[DEVICE_ID]"_s),
              u"a?e=&n=&os=windows&d="_s)
        << "without an account the account values are empty";
    db.setDbParameter(u"USEREMAIL"_s, u"anna@example.com"_s);
    db.setDbParameter(u"USERNAME"_s, u"Anna Kovacs"_s);
    EXPECT_EQ(MyBlogDialog::withPlaceholders(u"[FULLNAME] [fullname] [SYSTEM_ISWINDOWSPLATFORM]"_s),
              u"Anna%20Kovacs [fullname] true"_s)
        << "a placeholder in lower case is left alone";
    EXPECT_EQ(MyBlogDialog::urlReplace(u"x [A]"_s, u"[A]"_s, std::nullopt), u"x [A]"_s);
}

} // namespace
