// The frame of the game page: the PIN and name texts, the layout each window type picks, going
// back in each window and role, and the page's timed steps while another page covers it.

#include "GameFixture.h"

#include "mp3/MyPlayMp3.h"
#include "support/TestName.h"
#include "util/MyRunnable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PinCase {
    const char *name;
    QString pin;
    QString shown;
};

class GamePinText : public ::testing::TestWithParam<PinCase> {};

TEST_P(GamePinText, ReadsInGroups)
{
    EXPECT_EQ(MyGameTeacherSubPanel::getGamePinText2(GetParam().pin), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Pins, GamePinText,
                         ::testing::Values(PinCase{"six digits", u"123456"_s, u"123\u2009456"_s},
                                           PinCase{"five characters", u"12345"_s, u"123\u200945"_s},
                                           PinCase{"four stay", u"1234"_s, u"1234"_s},
                                           PinCase{"empty stays empty", u""_s, u""_s}),
                         [](const auto &info) { return testName(info.param.name); });

class GameFrame : public GameFixture {};

TEST_F(GameFrame, AGameIsNamedByModuleListAndSubList)
{
    ownList(u"L1"_s, 3, u"Colours"_s);
    auto page = openGame(own(u"L1"_s, u"Colours"_s));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getGameName(), u"Colours"_s);
    page->moduleCategorySubCategory = MyModuleCategorySubCategory(u"A1"_s, u"K1"_s, u"Animals"_s, u"2"_s);
    EXPECT_EQ(page->getGameName(), u"A1 / Animals / 2"_s);
}

struct WindowCase {
    const char *name;
    QString windowType;
    bool setup;
};

class GameWindowLayout : public GameFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(GameWindowLayout, PicksTheLayoutOfTheWindowType)
{
    showWindow();
    ownList(u"L1"_s, 3);
    auto page = openGame(own(u"L1"_s));
    ASSERT_TRUE(page);
    page->windowType = GetParam().windowType;
    page->state().setState();
    settle();
    EXPECT_EQ(shows(page->createGameButton), GetParam().setup);
    EXPECT_EQ(shows(page->gameStartButton), !GetParam().setup);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameWindowLayout,
                         ::testing::Values(WindowCase{"setup", u"MAIN"_s, true},
                                           WindowCase{"invitation", u"INVITE"_s, false},
                                           WindowCase{"joining", u"JOIN"_s, false},
                                           WindowCase{"playing", u"START"_s, false},
                                           WindowCase{"results", u"RESULT"_s, false},
                                           WindowCase{"before the first window", u""_s, false},
                                           WindowCase{"unknown", u"OTHER"_s, false}),
                         [](const auto &info) { return testName(info.param.name); });

struct BackCase {
    const char *name;
    QString windowType;
    bool student;
    bool homework;
    bool againstComputer;
    QString message;  // empty: the page closes at once
};

class GameBack : public GameFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GameBack, AsksAsTheWindowAndRoleNeed)
{
    const BackCase &c = GetParam();
    showWindow();
    ownList(u"L1"_s, 3);
    auto page = openGame(own(u"L1"_s), c.homework ? std::optional<Date>(Date::fromDateAndTime(2024, 5, 11, 23, 59, 59))
                                                  : std::nullopt,
                         c.againstComputer);
    ASSERT_TRUE(page);
    page->windowType = c.windowType;
    page->isStudent = c.student;
    pressBack();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
        EXPECT_NE(main->getLastStackSubPanel(), page);
        return;
    }
    EXPECT_EQ(alertText(), c.message);
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{u"No"_s, u"Yes"_s}));
    pressInAlert(u"No"_s);
    EXPECT_EQ(main->getLastStackSubPanel(), page);
    if (c.student)
        return;
    pressBack();
    pressInAlert(u"Yes"_s);
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return main->getLastStackSubPanel() != page;
    }));
}

const QString sure = u"Are_you_sure_you_want_to_go_back_"_s;

INSTANTIATE_TEST_SUITE_P(
    Windows, GameBack,
    ::testing::Values(
        BackCase{"setup", u"MAIN"_s, false, false, false, {}},
        BackCase{"against the computer while joining", u"JOIN"_s, true, false, true, {}},
        BackCase{"live game of the teacher", u"JOIN"_s, false, false, false,
                 sure + u"\nIf_you_quit_now__the_game_will_be_interrupted_"_s},
        BackCase{"homework of the teacher", u"INVITE"_s, false, true, false,
                 sure + u"\nYou_can_view_the_results_from_your_game_history_later_"_s},
        BackCase{"student after the game", u"SCORE"_s, true, false, false,
                 sure + u"\nYou_can_view_the_game_results_again_later_by_logging_in_with_the_same_game_ID_"_s},
        BackCase{"student while waiting", u"JOIN"_s, true, false, false, sure}),
    [](const auto &info) { return testName(info.param.name); });

// The steps of a game against the computer (opponents joining) are the page player's timed
// steps; a covered page keeps them and goes on once it is on top again.
TEST_F(GameFrame, TimedStepsRestWhileCoveredAndGoOnWhenUncovered)
{
    showWindow();
    ownList(u"L1"_s, 3);
    auto page = openGame(own(u"L1"_s), std::nullopt, true);
    ASSERT_TRUE(page && page->playMp3);
    QStringList joined;
    MyVector<Value> steps;
    for (const QString &name : {u"Ann"_s, u"Bob"_s, u"Cid"_s}) {
        steps.add(Value(u"WAIT:1000"_s));
        steps.add(MyRunnable::of([&joined, name] { joined << name; }));
    }
    page->playMp3->operationV.removeAllElements();
    page->playMp3->addOperationVAtStart(steps);
    page->playMp3->startAndPlayNext();
    scheduler.advance(1000);
    settle();
    EXPECT_EQ(joined, QStringList{u"Ann"_s});

    AppUIUtil::openLearnPlaySubPanel([] {});
    scheduler.advance(200);
    settle();
    ASSERT_NE(main->getLastStackSubPanel(), page);
    scheduler.advance(5000);
    settle();
    EXPECT_EQ(joined, QStringList{u"Ann"_s});

    main->goBack(false);
    ASSERT_TRUE(spinUntil([&] {
        scheduler.advance(100);
        settle();
        return main->getLastStackSubPanel() == page;
    }));
    scheduler.advance(2000);
    settle();
    EXPECT_EQ(joined, (QStringList{u"Ann"_s, u"Bob"_s, u"Cid"_s}));
}

} // namespace
