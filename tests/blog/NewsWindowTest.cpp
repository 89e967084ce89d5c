// The news window in the main window: the start-up pop-up, the list and a message, pressed
// through the window, against the stand-in server.

#include "blog/MyBlogDialog.h"
#include "blog/MyDownloadBlog.h"
#include "db/MySysDataDbSQL.h"
#include "lexora-server/NewsConversations.h"
#include "lexora-server/StandInServer.h"
#include "navigationdrawer/ShellFixture.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilDate.h"

#include "support/AlertDriver.h"
#include "support/SpinUntil.h"
#include "support/StandInFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString dateText(int64_t days)
{
    return MyUtilDate::getInstallDateTimeString(MyUtilDate::getDateAfterNDay(MyUtilDate::getTodayNow(), days));
}

class NewsWindow : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        server = startStandInForTest(tempPath(u"server"_s));
        ASSERT_TRUE(QDir().mkpath(tempPath(u"server/news"_s)));
        AppUtil::getSysDataDb().setDbParameter(u"USERNAME"_s, u"Anna Kovacs"_s);
    }
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        server.reset();
        ShellFixture::TearDown();
    }
    void serveNews(const QString &messages)
    {
        QFile file(tempPath(u"server/news/a.xml"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"<source>\n"_s + messages + u"</source>\n"_s).toUtf8());
    }
    std::shared_ptr<MyBlogDialog> page() const
    {
        const auto pages = main->navigator().pageRoutes();
        return std::dynamic_pointer_cast<MyBlogDialog>(pages.back()->page());
    }
    // Runs posted and delayed work until the condition holds.
    template <typename Done> bool waitFor(Done done)
    {
        return spinUntil([&] {
            scheduler.advance(50);
            UserInput::settle();
            return done();
        });
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model)
                return frame;
        return nullptr;
    }
    bool showsText(const QString &text) const
    {
        for (const QLabel *label : main->window().findChildren<QLabel *>())
            if (label->isVisible() && label->text().contains(text))
                return true;
        return false;
    }
    void keepScreenshot(const QString &name)
    {
        // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
        if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
            main->window().grab().save(QDir(dir).filePath(
                u"%1-%2x%3.png"_s.arg(name).arg(main->window().width()).arg(main->window().height())));
    }
    int64_t newsRequests() const
    {
        int64_t count = 0;
        for (const auto &request : server->recorded())
            count += request.path == QLatin1String(NewsConversations::startListPath) ? 1 : 0;
        return count;
    }

    std::unique_ptr<StandInServer> server;
};

const QString dueMessage = u"<blog><code>due</code><title>Summer &lt;b&gt;words&lt;/b&gt;</title>"
                           "<subtitle>Fifty new lists</subtitle><text><![CDATA[<p>Hello [FULLNAME]! "
                           "<a href=\"https://example.com/?n=[FULLNAME]\">Read more</a></p>]]></text>"
                           "<popup_from_datetime>%1</popup_from_datetime></blog>\n"
                           "<blog><code>other</code><title>Older news</title></blog>\n"_s;

TEST_F(NewsWindow, TheDueMessagePopsUpAtStartAndItsBackRowLeadsToTheList)
{
    serveNews(dueMessage.arg(dateText(-1)));
    showWindow();
    AppUIUtil::startChecks().newsCheck();
    ASSERT_TRUE(waitFor([&] { return page() && page()->shownBlog; })) << "the pop-up opens by itself";
    EXPECT_EQ(page()->shownBlog->code, u"due"_s);
    EXPECT_TRUE(showsText(u"Hello Anna%20Kovacs!"_s));
    MySysDataDbSQL &db = AppUtil::getSysDataDb();
    EXPECT_TRUE(db.isBlogRead(db.getBlogId(u"due"_s))) << "shown once, read";

    QWidget *back = frameOf(page()->backRow);
    ASSERT_TRUE(back);
    tap(back);
    ASSERT_TRUE(waitFor([&] { return !page()->shownBlog; }));
    EXPECT_EQ(page()->listedBlogs.size(), 2u);
    EXPECT_TRUE(showsText(u"Older news"_s));

    tap(frameOf(page()->blogRows[1]));
    ASSERT_TRUE(waitFor([&] { return page()->shownBlog && page()->shownBlog->code == u"other"_s; }));
    EXPECT_TRUE(db.isBlogRead(db.getBlogId(u"other"_s)));

    tap(frameOf(page()->closeButton));
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

TEST_F(NewsWindow, OpenedTheDayOfARefreshItAsksNothingAndSaysWhenNothingIsListed)
{
    serveNews(u"<blog><code>gone</code><title>Gone</title><is_visible>no</is_visible></blog>\n"_s);
    showWindow();
    AppUIUtil::openBlogWindow();
    ASSERT_TRUE(waitFor([&] { return page() && newsRequests() == 1 && page()->listedBlogs.empty()
                                      && AppUtil::getSysDataDb().getBlogCount() == 1; }));
    ASSERT_TRUE(waitFor([&] { return showsText(MyUtil::fordit2(u"No_new_message"_s)); }));
    tap(frameOf(page()->closeButton));

    AppUIUtil::openBlogWindow();
    ASSERT_TRUE(waitFor([&] { return page() != nullptr; }));
    settle();
    EXPECT_EQ(newsRequests(), 1) << "refreshed today: the server is not asked again";
}

TEST_F(NewsWindow, AnOfflineRefreshSaysSoOnlyWithNothingStored)
{
    AppUtil::getSysDataDb().setDbParameter(u"SITE_URL"_s, u"http://127.0.0.1:1"_s);
    showWindow();
    AppUIUtil::openBlogWindow();
    ASSERT_TRUE(waitFor([] { return !AlertDriver::openAlerts().isEmpty(); }));
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()),
              MyUtil::fordit2(u"Please_check_your_internet_connection_and_try_it_again_"_s));
    AlertDriver::escape(AlertDriver::top());
    tap(frameOf(page()->closeButton));

    MySysDataDbSQL::BlogValues kept;
    kept.code = u"kept"_s;
    kept.title = u"Kept news"_s;
    kept.visible = true;
    AppUtil::getSysDataDb().setBlog(0, kept);
    AppUIUtil::openBlogWindow();
    ASSERT_TRUE(waitFor([&] { return page() && showsText(u"Kept news"_s); }));
    settle();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

class NewsLook : public NewsWindow, public ::testing::WithParamInterface<QSize> {};

TEST_P(NewsLook, TheListAndAMessageAtTheWindowSizes)
{
    ProgramState::setProgramStarted(true);
    serveNews(dueMessage.arg(dateText(-1))
              + u"<blog><code>third</code><title>A longer title of a message, not yet opened</title>"
                "<subtitle>With its subtitle</subtitle></blog>\n"_s);
    showWindow(GetParam());
    AppUIUtil::startChecks().newsCheck();
    ASSERT_TRUE(waitFor([&] { return page() && page()->shownBlog; }));
    settle();
    keepScreenshot(u"news-message"_s);
    tap(frameOf(page()->backRow));
    ASSERT_TRUE(waitFor([&] { return !page()->shownBlog; }));
    settle();
    const QWidget *row = frameOf(page()->blogRows[0]);
    ASSERT_TRUE(row);
    EXPECT_LE(row->width(), 550);
    const int left = row->mapTo(&main->window(), QPoint()).x();
    EXPECT_NEAR(left, main->window().width() - (left + row->width()), 40) << "the column stands in the middle";
    keepScreenshot(u"news-list"_s);
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsLook, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](const auto &info) { return std::to_string(info.param.width()); });

} // namespace
