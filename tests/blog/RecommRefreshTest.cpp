// The recommendations against the stand-in server, on the test's clock.

#include "blog/MyDownloadRecomm.h"
#include "blog/MyRecommCheckThread.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/RecommConversations.h"
#include "prgutil/AppUtil.h"
#include "util/MyDataStore.h"
#include "util/MyUtil.h"

#include "blog/ServerListFixture.h"
#include "support/AlertDriver.h"
#include "support/AwaitTask.h"
#include "support/QtPrinters.h"
#include "support/SpinUntil.h"
#include "support/UiLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RecommRefresh : public ServerListFixture {
protected:
    RecommRefresh()
        : ServerListFixture(QString::fromLatin1(RecommConversations::folderName),
                            QString::fromLatin1(RecommConversations::startListPath))
    {
    }
    void TearDown() override
    {
        forgetUiLanguage();
        ServerListFixture::TearDown();
    }

    void writeTwoParts()
    {
        writePart(u"a.xml"_s,
                  u"<recomm group_name=\"Travel\"><item name=\"Airport\" task_count=\"12\" lang1=\"en\" lang2=\"hu\"/>"
                  "<item name=\"Hotel\" is_quiz=\"Y\"/></recomm>\n"_s,
                  u"2024-05-01 08:00:00"_s);
        writePart(u"b.xml"_s, u"<recomm group_name=\"Food\"><item name=\"Fruit\"/></recomm>\n"_s,
                  u"2024-05-02 08:00:00"_s);
    }
    // The check as the start-up runs it.
    void check()
    {
        const auto outcome = awaitTask(MyRecommCheckThread().start());
        ASSERT_TRUE(outcome.done);
        ASSERT_FALSE(outcome.error);
    }
    // "group/name" of each stored row, in the order of the import.
    static QStringList rows(const QString &extra = QString())
    {
        const auto table = AppUtil::getSysDataDb().getRecomms();
        QList<std::pair<int64_t, QString>> ordered;
        for (int64_t row = 0; row < table->getRowCount(); ++row) {
            QString entry = table->getStringValueAt(row, u"group_name"_s).value_or(u"-"_s) + u'/'
                            + table->getStringValueAt(row, u"name"_s).value_or(u"-"_s);
            if (!extra.isEmpty())
                entry += u'/' + table->getStringValueAt(row, extra).value_or(u"-"_s);
            ordered.append({table->getLongValueAt(row, u"order_num"_s).value_or(0), entry});
        }
        std::stable_sort(ordered.begin(), ordered.end(), [](auto &a, auto &b) { return a.first < b.first; });
        QStringList out;
        for (const auto &[order, entry] : ordered)
            out << entry;
        return out;
    }
};

TEST_F(RecommRefresh, AFirstRunFetchesEveryPartAndEmptiesTheTable)
{
    MyRecomm stale;
    stale.groupName = u"Old"_s;
    stale.name = u"Gone"_s;
    AppUtil::getSysDataDb().setRecomm(7, stale.values(1));
    writeTwoParts();
    check();
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"a.xml"_s, u"b.xml"_s}));
    EXPECT_EQ(rows(u"is_quiz"_s), (QStringList{u"Travel/Airport/N"_s, u"Travel/Hotel/Y"_s, u"Food/Fruit/N"_s}));
    EXPECT_EQ(rows(u"task_count"_s).first(), u"Travel/Airport/12"_s);
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_PRGVERSION"_s), u"10.0.0"_s);
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_DATETIME"_s), u"2024-05-10 10:00:00"_s);

    check();
    EXPECT_EQ(requests(), QStringList()) << "refreshed today: nothing is sent";
}

TEST_F(RecommRefresh, ALaterDayFetchesOnlyTheChangedPart)
{
    writeTwoParts();
    check();
    requests();
    nextDay();
    check();
    EXPECT_EQ(requests(), QStringList{u"list"_s}) << "an unchanged start list fetches no part";
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_DATETIME"_s), u"2024-05-11 10:00:00"_s);

    nextDay();
    writePart(u"b.xml"_s, u"<recomm group_name=\"Food\"><item name=\"Bread\"/></recomm>\n"_s, u"2024-05-11 08:00:00"_s);
    check();
    EXPECT_EQ(requests(), (QStringList{u"list"_s, u"b.xml"_s}));
    QStringList stored = rows();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"Food/Bread"_s, u"Food/Fruit"_s, u"Travel/Airport"_s, u"Travel/Hotel"_s}))
        << "rows of the other part and of the left entry stay: the refresh is not full";
}

TEST_F(RecommRefresh, GroupsNamesAndConditions)
{
    useUiLanguage(u"hu"_s);
    writePart(u"a.xml"_s,
              u"<item name=\"Before any group\"/>"
              "<recomm group_name=\"G\"><item name=\"A\" name_hu=\"B\"/><item name_hu=\"Only hu\"/></recomm>"
              "<recomm><item name=\"Under G\" orig_reg_email_id=\"x12\"/></recomm>"
              "<recomm notprglang=\"hu\"><item name=\"Rejected group\"/></recomm>"
              "<recomm group_name=\"H\" group_name_hu=\"Hu H\"><item name=\"Kept\"/><item name=\"Not for hu\" "
              "notprglang=\"hu\"/></recomm>\n"_s,
              u"2024-05-01 08:00:00"_s);
    check();
    EXPECT_EQ(rows(u"orig_reg_email_id"_s), (QStringList{u"G/B/0"_s, u"G/Under G/0"_s, u"Hu H/Kept/0"_s}))
        << "an item without a name is not stored; a group without a name goes on under the one before";
}

// A store that fails half-way leaves the last refresh whole: rows and settings.
TEST_F(RecommRefresh, AFailedStoreKeepsTheLastRefresh)
{
    writeTwoParts();
    check();
    const auto before = rows();
    const auto keptTime = storedProperty(u"RECOMM_REFRESH_DATETIME"_s);
    AppUtil::getSysDataDb().execSQL(u"CREATE TRIGGER refuse BEFORE INSERT ON recomm WHEN NEW.name = 'Bad' "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    AppUtil::getSysDataDb().deleteDbParameter(u"RECOMM_REFRESH_PRGVERSION"_s); // a full refresh empties first
    nextDay();
    writePart(u"b.xml"_s, u"<recomm group_name=\"Food\"><item name=\"Bread\"/><item name=\"Bad\"/></recomm>\n"_s,
              u"2024-05-11 08:00:00"_s);
    check();
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).startsWith(u"Food"_s))
        << AlertDriver::message(AlertDriver::top()).toStdString();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_DATETIME"_s), keptTime);
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_PRGVERSION"_s), std::nullopt) << "the next start tries again";
}

TEST_F(RecommRefresh, ServerFaults)
{
    // A part that is no list, then no server at all.
    writePart(u"a.xml"_s, u"<html>busy</html>"_s, u"2024-05-01 08:00:00"_s, false);
    check();
    ASSERT_TRUE(spinUntil([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_TRUE(AlertDriver::message(AlertDriver::top()).contains(u"Download error (recomm url)"_s));
    AlertDriver::escape(AlertDriver::top());
    EXPECT_EQ(storedProperty(u"RECOMM_REFRESH_DATETIME"_s), std::nullopt);

    AppUtil::getSysDataDb().setDbParameter(u"SITE_URL"_s, u"http://127.0.0.1:1"_s);
    check();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty()) << "offline is passed over in silence";
    EXPECT_EQ(rows(), QStringList());
}

} // namespace
