#include "db/MySysDataDbSQL.h"
#include "prgutil/AppUtil.h"
#include "support/QtPrinters.h"
#include "support/RawSqlite.h"
#include "support/SysDataDbFixture.h"
#include "util/MyDataStore.h"
#include "util/MyException.h"
#include "util/MyUtilDate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Date stored(const QString &text) { return *MyUtilDate::getInstallDateTime(text); }

class NewsRecordsTest : public SysDataDbFixture {
protected:
    static MySysDataDbSQL &db() { return AppUtil::getSysDataDb(); }

    static MySysDataDbSQL::BlogValues message(const QString &code, const QString &received, bool visible = true,
                                              bool read = false)
    {
        MySysDataDbSQL::BlogValues v;
        v.code = code;
        v.title = u"Title of "_s + code;
        v.text = u"<p>It's new</p>"_s;
        v.receivedDate = stored(received);
        v.visible = visible;
        v.read = read;
        return v;
    }

    static MySysDataDbSQL::RecommValues recommendation(const QString &group, const QString &name)
    {
        MySysDataDbSQL::RecommValues v;
        v.groupName = group;
        v.name = name;
        v.lang1 = u"en"_s;
        v.lang2 = u"hu"_s;
        v.isQuiz = u"N"_s;
        return v;
    }
};

TEST_F(NewsRecordsTest, RecommendationsAreFoundByGroupAndName)
{
    auto first = recommendation(u"Travel"_s, u"Airport"_s);
    first.taskCount = 25;
    first.orderNum = 1;
    db().setRecomm(-1, first);  // id 1
    db().setRecomm(0, recommendation(u"Food"_s, u"Airport"_s));  // id 2
    db().setRecomm(5, recommendation(u"Food"_s, u"Fruit"_s));
    auto replacement = recommendation(u"Food"_s, u"Vegetables"_s);
    replacement.origRegEmailId = 42;
    EXPECT_EQ(db().setRecomm(5, replacement), 5);

    const auto rows = db().getRecomms();
    ASSERT_EQ(rows->getRowCount(), 3);
    EXPECT_EQ(rows->getColumnCount(), 17);
    EXPECT_EQ(rows->getIntegerValueAt(0, u"task_count"_s), 25);
    EXPECT_EQ(rows->getIntegerValueAt(1, u"task_count"_s), std::nullopt);
    EXPECT_EQ(rows->getStringValueAt(2, u"name"_s), u"Vegetables"_s);
    EXPECT_EQ(rows->getIntegerValueAt(2, u"orig_reg_email_id"_s), 42);

    EXPECT_EQ(db().getRecommId(u"Food"_s, u"Airport"_s), 2);
    EXPECT_EQ(db().getRecommId(u""_s, u"Airport"_s), 1);
    EXPECT_EQ(db().getRecommId(u"Food"_s, u"Fruit"_s), -1);

    db().deleteRecomms();
    EXPECT_EQ(db().getRecommMaxId(), 0);
    EXPECT_EQ(db().getRecommId(std::nullopt, std::nullopt), -1);
}

TEST_F(NewsRecordsTest, ANewMessageStoresItsFlagsAsYesOrNo)
{
    auto v = message(u"N1"_s, u"2024-05-01 10:00:00"_s, true, false);
    v.notified = true;
    v.popupDaysFromInstall = 3;
    db().setBlog(-1, v);  // id 1
    db().setBlog(0, message(u"N2"_s, u"2024-04-01 10:00:00"_s));  // id 2

    RawSqlite raw(sysDataDbPath());
    EXPECT_EQ(raw.column(u"SELECT is_notified || is_read || is_visible FROM blog WHERE id=1"_s),
              QStringList{u"yesnoyes"_s});
    EXPECT_EQ(raw.scalar(u"SELECT popup_days_from_install FROM blog WHERE id=1"_s), u"3"_s);
    EXPECT_EQ(raw.scalar(u"SELECT popup_days_from_last_install FROM blog WHERE id=1"_s), u"NULL"_s);
    EXPECT_TRUE(db().isBlogNotified(1));
    EXPECT_FALSE(db().isBlogRead(1));
    EXPECT_TRUE(db().isBlogVisible(1));
    EXPECT_EQ(db().getBlogId(u"N2"_s), 2);
    EXPECT_EQ(db().getBlogId(u"N3"_s), -1);

    // Messages are listed by their date, the oldest first.
    const auto rows = db().getBlogs();
    ASSERT_EQ(rows->getRowCount(), 2);
    EXPECT_EQ(rows->getColumnCount(), 14);
    EXPECT_EQ(rows->getStringValueAt(0, u"code"_s), u"N2"_s);
    EXPECT_EQ(rows->getStringValueAt(1, u"text"_s), u"<p>It's new</p>"_s);
    EXPECT_EQ(rows->getIntegerValueAt(1, u"popup_days_from_install"_s), 3);

    // The code is unique: a second insert of a known code fails instead of doubling the message.
    EXPECT_THROW(db().setBlog(-1, message(u"N1"_s, u"2024-05-03 10:00:00"_s)), MyException);
    EXPECT_EQ(db().getBlogCount(), 2);
}

TEST_F(NewsRecordsTest, AStoredIdUpdatesEveryColumnOfItsMessage)
{
    db().setBlog(-1, message(u"N1"_s, u"2024-05-01 10:00:00"_s));
    auto v = message(u"N1b"_s, u"2024-06-01 09:00:00"_s, false, true);
    v.subtitle = u"Sub"_s;
    v.validToDate = stored(u"2024-07-01 00:00:00"_s);
    EXPECT_EQ(db().setBlog(1, v), 1);
    const auto rows = db().getBlogs();
    ASSERT_EQ(rows->getRowCount(), 1);
    EXPECT_EQ(rows->getStringValueAt(0, u"code"_s), u"N1b"_s);
    EXPECT_EQ(rows->getStringValueAt(0, u"subtitle"_s), u"Sub"_s);
    EXPECT_EQ(rows->getStringValueAt(0, u"received_datetime"_s), u"2024-06-01 09:00:00"_s);
    EXPECT_EQ(rows->getStringValueAt(0, u"valid_to_datetime"_s), u"2024-07-01 00:00:00"_s);
    EXPECT_TRUE(db().isBlogRead(1));
    EXPECT_FALSE(db().isBlogVisible(1));
}

TEST_F(NewsRecordsTest, AnIdWithoutARowStoresTheMessageUnderThatId)
{
    EXPECT_EQ(db().setBlog(4, message(u"N4"_s, u"2024-05-01 10:00:00"_s)), 4);
    EXPECT_EQ(db().getBlogId(u"N4"_s), 4);
    EXPECT_EQ(db().getBlogCount(), 1);
}

TEST_F(NewsRecordsTest, FlagsOfAMissingMessageOrAnEmptyValueAreFalse)
{
    EXPECT_FALSE(db().isBlogRead(9));
    EXPECT_FALSE(db().isBlogVisible(9));
    EXPECT_FALSE(db().isBlogNotified(9));
    db().execSQL(u"INSERT INTO blog (id, code, is_read, is_visible) VALUES (1, 'X', '', NULL)"_s);
    EXPECT_FALSE(db().isBlogRead(1));
    EXPECT_FALSE(db().isBlogVisible(1));
}

TEST_F(NewsRecordsTest, UnreadCountHoldsVisibleMessagesNotYetOpened)
{
    EXPECT_EQ(db().getBlogUnreadCount(), 0);
    EXPECT_EQ(db().getBlogCount(), 0);
    db().setBlog(-1, message(u"N1"_s, u"2024-05-01 10:00:00"_s, true, false));
    db().setBlog(-1, message(u"N2"_s, u"2024-05-02 10:00:00"_s, false, false));
    db().setBlog(-1, message(u"N3"_s, u"2024-05-03 10:00:00"_s, true, true));
    EXPECT_EQ(db().getBlogUnreadCount(), 1);
    db().setBlogRead(1);
    EXPECT_TRUE(db().isBlogRead(1));
    EXPECT_EQ(db().getBlogUnreadCount(), 0);
    db().setBlogRead(2);
    EXPECT_EQ(db().getBlogUnreadCount(), 0);
    EXPECT_EQ(db().getBlogCount(), 3);
}

} // namespace
