// The three quiz pages in a game: the countdown row instead of the start/stop button and the
// menu, and a back key that asks first; and how the pages look at three window sizes.

#include "QuizPageFixture.h"

#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "util/MyUtil.h"

#include <QDialog>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class QuizPages : public QuizPageFixture {
protected:
    std::shared_ptr<MyLearnQuizSubPanel> openRoute(const QString &route, std::shared_ptr<MyLearnProperties> s)
    {
        const auto in = quizInputs({u"101"_s, u"102"_s}, {u"100"_s, u"101"_s, u"102"_s, u"103"_s, u"104"_s});
        if (route == u"/learn_choose"_s)
            return openChoose(s, in);
        if (route == u"/learn_pair"_s)
            return openPair(s, in);
        return openWrite(s, in);
    }
    static QString modeOf(const QString &route)
    {
        return route == u"/learn_choose"_s ? u"LEARNCHOOSE"_s
               : route == u"/learn_pair"_s ? u"LEARNPAIR"_s
                                           : u"LEARNWRITE"_s;
    }
};

struct GameCase {
    const char *name;
    const char16_t *route;
    bool practice;
};

class QuizGameMode : public QuizPages, public ::testing::WithParamInterface<GameCase> {};

TEST_P(QuizGameMode, ShowsTheCountdownHidesTheControlsAndAsksBeforeLeaving)
{
    const QString route = QString::fromUtf16(GetParam().route);
    putModule(fiveWords());
    showWindow();
    auto s = session(modeOf(route));
    s->gameMode = true;
    s->practiceMode = GetParam().practice;
    const auto page = openRoute(route, s);
    EXPECT_EQ(page->playStopButton.visibility, View::GONE);
    EXPECT_EQ(page->timerFrameLayout.visibility, View::VISIBLE);
    EXPECT_EQ(MyAppMainPanel::otherMenu().visibility, View::GONE) << "no menu in a game";
    const int pages = main->getStackSubPanelCount();

    UserInput::key(&main->window(), Qt::Key_Escape);
    settle();
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    const QString message = AlertDriver::message(AlertDriver::top());
    EXPECT_TRUE(message.contains(MyUtil::fordit2(u"Are_you_sure_you_want_to_go_back_"_s)));
    EXPECT_EQ(message.contains(
                  MyUtil::fordit2(u"If_you_quit_now__the_game_will_be_interrupted_and_you_will_have_fewer_points_"_s)),
              !GetParam().practice);
    EXPECT_EQ(main->getStackSubPanelCount(), pages) << "nothing closes before the answer";
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Yes"_s));
    settle();
    EXPECT_EQ(main->getStackSubPanelCount(), pages - 1);
    EXPECT_FALSE(page->countdown.isRunning()) << "closing stops the countdown";
}

INSTANTIATE_TEST_SUITE_P(Pages, QuizGameMode,
                         ::testing::Values(GameCase{"choose", u"/learn_choose", false},
                                           GameCase{"pair", u"/learn_pair", false},
                                           GameCase{"write", u"/learn_write", false},
                                           GameCase{"write practice", u"/learn_write", true}),
                         [](const auto &info) { return testName(info.param.name); });

TEST_F(QuizPages, OutsideAGameTheBackKeyClosesAtOnceAndTheCountdownRowIsGone)
{
    putModule(fiveWords());
    showWindow();
    const auto page = openRoute(u"/learn_pair"_s, session(u"LEARNPAIR"_s));
    EXPECT_EQ(page->timerFrameLayout.visibility, View::GONE);
    EXPECT_EQ(page->playStopButton.visibility, View::VISIBLE);
    const int pages = main->getStackSubPanelCount();
    UserInput::key(&main->window(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_EQ(main->getStackSubPanelCount(), pages - 1);
}

struct LookCase {
    const char *name;
    const char16_t *route;
    QSize size;
    bool game;
};

class QuizLook : public QuizPages, public ::testing::WithParamInterface<LookCase> {
protected:
    // Texts shown on the page: none is cut, none lies over another, all inside the window.
    void expectTextsWholeAndApart()
    {
        QWidget *window = &main->window();
        QList<QLabel *> labels;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty() && label->window() == window)
                labels.append(label);
        ASSERT_GE(labels.size(), 3);
        const QRect inside(QPoint(), window->size());
        for (QLabel *label : labels) {
            const QRect r(label->mapTo(window, QPoint()), label->size());
            const std::string text = label->text().toStdString();
            EXPECT_TRUE(inside.contains(r)) << text;
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
            else
                EXPECT_GE(label->width(), std::min(label->sizeHint().width(), r.width() + 1)) << text;
        }
        for (int i = 0; i < labels.size(); ++i)
            for (int j = i + 1; j < labels.size(); ++j) {
                const QRect a(labels[i]->mapTo(window, QPoint()), labels[i]->size());
                const QRect b(labels[j]->mapTo(window, QPoint()), labels[j]->size());
                // A number written over its own bar shares the bar's place, not another text's.
                EXPECT_FALSE(a.intersects(b)) << labels[i]->text().toStdString() << " / "
                                              << labels[j]->text().toStdString();
            }
    }
    QRect inWindow(const View &model) const
    {
        const QWidget *w = widgetOf(model);
        return w ? QRect(w->mapTo(&main->window(), QPoint()), w->size()) : QRect();
    }
};

TEST_P(QuizLook, TextsAreNeitherClippedNorOverlapping)
{
    const LookCase &c = GetParam();
    const QString route = QString::fromUtf16(c.route);
    putModule(fiveWords());
    showWindow(c.size);
    auto s = session(modeOf(route));
    s->gameMode = c.game;
    const auto page = openRoute(route, s);
    if (c.game && route == u"/learn_choose"_s)
        passCountDown(*page);
    advance(100);
    expectTextsWholeAndApart();
    keepScreenshot(QStringLiteral("%1-%2x%3%4")
                       .arg(route.mid(7))
                       .arg(c.size.width())
                       .arg(c.size.height())
                       .arg(c.game ? u"-game"_s : QString()));
}

// The user drags the shown window from wide to upright and back while a word is asked: the
// answers stand beside the question across and under it upright.
TEST_F(QuizLook, ChooseFollowsTheWindowWhenItTurns)
{
    putModule(fiveWords());
    showWindow(QSize(1000, 600));
    const auto page = std::static_pointer_cast<MyLearnChooseSubPanel>(openRoute(u"/learn_choose"_s, session(u"LEARNCHOOSE"_s)));
    advance(100);
    keepScreenshot(u"choose-turn-before-1000x600"_s);
    for (const QSize size : {QSize(600, 1000), QSize(1000, 600)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(size);
        advance(100);
        const QRect question = inWindow(page->enWordLinearLayout);
        const QRect firstAnswer = inWindow(page->boxes[0].frame);
        ASSERT_FALSE(question.isEmpty());
        ASSERT_FALSE(firstAnswer.isEmpty());
        if (size.width() < size.height())
            EXPECT_GE(firstAnswer.top(), question.bottom()) << "under the question";
        else
            EXPECT_GE(firstAnswer.left(), question.right()) << "beside the question";
        expectTextsWholeAndApart();
        keepScreenshot(u"choose-turn-after-%1x%2"_s.arg(size.width()).arg(size.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QuizLook,
    ::testing::Values(LookCase{"choose 800x600", u"/learn_choose", {800, 600}, false},
                      LookCase{"choose 1920x1080 game", u"/learn_choose", {1920, 1080}, true},
                      LookCase{"choose portrait", u"/learn_choose", {600, 900}, false},
                      LookCase{"pair 800x600", u"/learn_pair", {800, 600}, false},
                      LookCase{"pair 1920x1080", u"/learn_pair", {1920, 1080}, false},
                      LookCase{"pair portrait game", u"/learn_pair", {600, 900}, true},
                      LookCase{"write 800x600", u"/learn_write", {800, 600}, false},
                      LookCase{"write 1920x1080 game", u"/learn_write", {1920, 1080}, true},
                      LookCase{"write portrait", u"/learn_write", {600, 900}, false}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
