// The shared-list search page as a person uses it, against scripted server replies: the
// recommended lists in their groups, searches of every length, the page without hits, and paging
// on while the list is scrolled to its end.

#include "MyAppMainPanel.h"
#include "db/MySysDataDbSQL.h"
#include "downloadshared/MySearchSharedResultExpandableAdapter.h"
#include "downloadshared/MySearchSharedSubPanel.h"
#include "downloadshared/MySearchSharedThread.h"
#include "learn/MyModuleSubPanel.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/AppUtil.h"
#include "prgutil/MyHomePageUtil.h"
#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyPageRoute.h"
#include "uiutilandroid/LazyRowArea.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"
#include "util/MyUtilBase64.h"
#include "util/MyUtilHttp.h"

#include "lexora-server/LoopbackHttpServer.h"
#include "support/SettableClock.h"
#include "support/SpinUntil.h"
#include "support/SysDataDbFixture.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = LoopbackHttpServer::Reply;

namespace {

constexpr int loopbackPatienceMs = 30'000;

QString b64(const QString &text) { return MyUtilBase64::officialStringToBase64(text); }

class SearchSharedPage : public SysDataDbFixture {
protected:
    void SetUp() override
    {
        SysDataDbFixture::SetUp();
        AppUtil::getSysDataDb().setDbParameter(QString::fromLatin1(MyHomePageUtil::syncServerAddressSetting),
                                               sync.url(u"/"_s));
        // By the row asked for: rows numbered from it, as many as the test set for that row.
        sync.setResponder([this](const LoopbackHttpServer::Request &request) {
            const int from = QUrlQuery(request.query).queryItemValue(u"fromrow"_s).toInt();
            return std::optional<Reply>(Reply::ok(hits(rowsFrom.value(from, 0), from)));
        });
        main = std::make_unique<MyAppMainPanel>();
        main->start();
        settle();
    }
    void TearDown() override
    {
        main.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        SysDataDbFixture::TearDown();
    }
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.advance(200);
            UserInput::settle();
        }
    }
    static QByteArray hits(int n, int first)
    {
        QString xml = u"<result>"_s;
        for (int i = first; i < first + n; ++i)
            xml += u"<category NAME=\"%1\" DESCRIPTION=\"%2\" LANG1=\"%3\" LANG2=\"%4\" WORD_COUNT=\"%5\"/>\n"_s.arg(
                b64(u"List %1"_s.arg(i)), b64(u"Words of list %1"_s.arg(i)), b64(u"en"_s), b64(u"hu"_s)).arg(i % 30);
        return (xml + u"</result>"_s).toUtf8();
    }
    static void recommend(const std::optional<QString> &group, const QString &name)
    {
        MySysDataDbSQL::RecommValues values;
        values.groupName = group;
        values.name = name;
        values.origProgramType = u"DIZE"_s;
        values.origModuleCode = u"CUSTOM"_s;
        values.origCategoryCode = u"CODE1_"_s + name;
        values.origRegEmailId = 7;
        values.lang1 = u"en"_s;
        values.lang2 = u"hu"_s;
        values.taskCount = 12;
        AppUtil::getSysDataDb().setRecomm(-1, values);
    }
    void open()
    {
        ASSERT_TRUE(UserInput::showActive(main->window(), QSize(800, 600)));
        main->navigator().pushNamed(u"/search_shared"_s);
        settle();
        ASSERT_TRUE(page());
    }
    std::shared_ptr<MySearchSharedSubPanel> page() const
    {
        if (main->navigator().pageRoutes().empty())
            return nullptr;
        return std::dynamic_pointer_cast<MySearchSharedSubPanel>(main->navigator().pageRoutes().back()->page());
    }
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model && frame->isVisible())
                return frame;
        return nullptr;
    }
    QWidget *field() const { return page()->searchEditTextX.focusNode->widget(); }
    LazyRowArea *list() const
    {
        for (LazyRowArea *area : main->window().findChildren<LazyRowArea *>())
            if (area->isVisible())
                return area;
        return nullptr;
    }
    // Types the query over the field's text and presses Enter.
    void search(const QString &query)
    {
        ASSERT_TRUE(field() && field()->isVisible());
        UserInput::key(field(), Qt::Key_A, Qt::ControlModifier);
        if (query.isEmpty())
            UserInput::key(field(), Qt::Key_Delete);
        else
            UserInput::type(field(), query);
        UserInput::key(field(), Qt::Key_Return);
        settle();
    }
    // Waits until the server got count requests and the page's search has ended.
    void waitForRequests(qsizetype count)
    {
        ASSERT_TRUE(spinUntil([&] {
            scheduler.runDue();  // virtual time stands: a slow reply must not meet its time-out
            return sync.requests().size() >= count && page()->currentJob() && page()->currentJob()->stopped;
        }, loopbackPatienceMs)) << sync.requests().size();
        settle();
    }
    int64_t rows() const { return page()->adapter->table->getRowCount(); }
    QStringList groups() const
    {
        QStringList titles;
        const auto &adapter = *page()->adapter;
        for (int64_t g = 0; g < adapter.getGroupCount(); ++g)
            titles << adapter.getGroupTitle(g).value_or(u"<none>"_s) + u':' + QString::number(adapter.getChildrenCount(g));
        return titles;
    }
    QString fromRow(qsizetype request) const
    {
        return QUrlQuery(sync.requests().at(request).query).queryItemValue(u"fromrow"_s);
    }
    // Wheel notches over the list until it stands at its end.
    void scrollToTheEnd()
    {
        for (int i = 0; i < 400 && page()->searchResultListView.getScrollY() < page()->searchResultListView.getScrollMaxPosition(); ++i)
            UserInput::scroll(list(), 10);
        settle();
    }
    bool texts(const QString &text) const
    {
        for (QLabel *label : main->window().findChildren<QLabel *>())
            if (label->isVisible() && label->text().contains(text))
                return true;
        return false;
    }

    VirtualScheduler &scheduler = installVirtualScheduler();
    SettableClock &clock = installSettableClock();
    LoopbackHttpServer sync{200};
    QMap<int, int> rowsFrom;
    std::unique_ptr<MyAppMainPanel> main;
};

TEST_F(SearchSharedPage, WithoutRecommendationsItOpensWithTheHintAnEmptyListAndTheFieldFocused)
{
    open();
    EXPECT_TRUE(page()->searchEditTextX.hasFocus());
    EXPECT_EQ(page()->adapter->getGroupCount(), 0);
    EXPECT_TRUE(texts(MyUtil::fordit2(u"Type_in_your_keywords__For_example__the_name_of_a_language_book_or_the_name_of_a_topic_"_s)));
    EXPECT_FALSE(frameOf(page()->searchCommentButton));
    EXPECT_TRUE(sync.requests().isEmpty());
}

TEST_F(SearchSharedPage, RecommendationsGroupByRunsOfTheirGroupNameAndUnnamedOnesJoinTheGroupBefore)
{
    recommend(std::nullopt, u"first"_s);
    recommend(u"Animals"_s, u"cats"_s);
    recommend(u"Animals"_s, u"dogs"_s);
    recommend(u""_s, u"birds"_s);
    recommend(u"Travel"_s, u"hotel"_s);
    recommend(u"Animals"_s, u"fish"_s);
    open();
    EXPECT_EQ(groups(), (QStringList{u"(1):1"_s, u"Animals (3):3"_s, u"Travel (1):1"_s, u"Animals (1):1"_s}));
    EXPECT_TRUE(page()->isRecommMode());
    EXPECT_FALSE(frameOf(page()->searchCommentLinearLayout));
    // Groups start closed: a click on one opens it and shows its lists.
    EXPECT_FALSE(texts(u"cats"_s));
    // The second group's header is the second row while every group is closed.
    ASSERT_TRUE(list() && list()->rowFrame(1));
    UserInput::tap(list()->rowFrame(1));
    settle();
    EXPECT_TRUE(texts(u"cats"_s));
    EXPECT_TRUE(texts(u"birds"_s));
    EXPECT_FALSE(texts(u"hotel"_s));
}

TEST_F(SearchSharedPage, AnEmptySearchShowsTheRecommendationsAgainAndOneCharacterEmptiesTheListAndSendsNothing)
{
    recommend(u"Animals"_s, u"cats"_s);
    rowsFrom[0] = 3;
    open();
    search(u"list"_s);
    waitForRequests(1);
    EXPECT_EQ(groups(), QStringList{MyUtil::fordit2(u"Result"_s) + u":3"_s});
    EXPECT_TRUE(texts(u"List 1"_s)) << "the result group is open";

    search(u"l"_s);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(sync.requests().size(), 1);

    search(QString());
    EXPECT_TRUE(page()->isRecommMode());
    EXPECT_EQ(groups(), QStringList{u"Animals (1):1"_s});
    EXPECT_EQ(sync.requests().size(), 1);
}

TEST_F(SearchSharedPage, ASearchWithoutHitsSaysSoAndOffersTheWayToShareOwnLists)
{
    open();
    search(u"nothing like it"_s);
    waitForRequests(1);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(texts(MyUtil::fordit2(u"Hit_s_"_s) + u": 0"_s));
    EXPECT_TRUE(texts(MyUtil::fordit2(u"No_search_result__Try_different_keywords_"_s)));
    EXPECT_TRUE(texts(MyUtil::fordit2(u"Please__adjust_your_well_created_word_lists____"_s)));
    QWidget *button = frameOf(page()->searchCommentButton);
    ASSERT_TRUE(button);
    UserInput::tap(button);
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MyModuleSubPanel>(main->navigator().pageRoutes().back()->page()));
}

TEST_F(SearchSharedPage, AFullPageAsksForTheNextNearTheEndOncePerHalfSecondAndAShortPageAsksNothing)
{
    rowsFrom[0] = 50;
    rowsFrom[50] = 50;
    rowsFrom[100] = 49;
    open();
    // The button searches as Enter does.
    UserInput::type(field(), u"list"_s);
    UserInput::tap(frameOf(page()->searchImageButton));
    waitForRequests(1);
    ASSERT_EQ(rows(), 50);

    scrollToTheEnd();
    waitForRequests(2);
    EXPECT_EQ(fromRow(1), u"50"_s);
    ASSERT_EQ(rows(), 100);
    EXPECT_EQ(groups(), QStringList{MyUtil::fordit2(u"Result"_s) + u":100"_s}) << "appended to the one group";
    EXPECT_TRUE(texts(u"List 99"_s));

    // The second full page came within 500 ms of asking for it: scrolling on asks nothing yet.
    scrollToTheEnd();
    EXPECT_EQ(sync.requests().size(), 2);
    clock.advanceMilliseconds(501);
    UserInput::scroll(list(), -1);
    scrollToTheEnd();
    waitForRequests(3);
    EXPECT_EQ(fromRow(2), u"100"_s);
    ASSERT_EQ(rows(), 149);

    // 49 rows: the end.
    clock.advanceMilliseconds(1000);
    UserInput::scroll(list(), -1);
    scrollToTheEnd();
    EXPECT_EQ(sync.requests().size(), 3);
}

} // namespace
