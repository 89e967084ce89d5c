#include "learn/MyQuizCountdown.h"
#include "learn/MyQuizScorePopup.h"
#include "support/AlertDriver.h"
#include "support/SettableClock.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"
#include "util/MyUtil.h"

#include <gtest/gtest.h>

namespace {

class QuizCountdownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = &installSettableClock();
        scheduler = &installVirtualScheduler();
        MyQuizCountdown::setMonotonicClock([this] { return scheduler->nowMs(); });
        countdown.timeIsUp = [this] { ++timeUps; };
    }

    QString shown() const { return countdown.timerTextView.getText().value_or(QString()); }
    double bar() const { return countdown.timerProgressBar.value.value_or(-1); }

    SettableClock *clock = nullptr;
    VirtualScheduler *scheduler = nullptr;
    MyQuizCountdown countdown{20};
    int timeUps = 0;
};

TEST_F(QuizCountdownTest, CountsThirtySecondsDownAndEndsTheQuestionOnceAtZero)
{
    countdown.setMaxTimeMillis(30000);
    countdown.startTimeTimer();
    EXPECT_EQ(shown(), u"30");
    EXPECT_DOUBLE_EQ(bar(), 1.0);

    scheduler->advance(29600);
    EXPECT_EQ(shown(), u"0");
    EXPECT_EQ(timeUps, 0) << "the question is still open at 29.6 s";
    EXPECT_TRUE(countdown.isRunning());

    scheduler->advance(300);
    EXPECT_EQ(timeUps, 0);
    scheduler->advance(100);
    EXPECT_EQ(timeUps, 1) << "time-up comes on the first tick at 30 s";
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(shown(), u"");
    EXPECT_DOUBLE_EQ(bar(), 0.0) << "the bar keeps its last fill";

    scheduler->advance(5000);
    EXPECT_EQ(timeUps, 1);
}

TEST_F(QuizCountdownTest, ShowsTheSecondsLeftRoundedHalvesUp)
{
    const std::pair<int64_t, const char16_t *> cases[] = {
        {29951, u"30"}, {2500, u"3"}, {2499, u"2"}, {400, u"0"}, {0, u"0"}, {30000, u"30"}};
    for (const auto &[millis, text] : cases)
        EXPECT_EQ(MyQuizCountdown::secondsText(millis), QString::fromUtf16(text)) << millis;
}

TEST_F(QuizCountdownTest, AStoredLimitCountsInWholeSecondsAndARestartFillsTheBarAgain)
{
    countdown.setMaxTimeMillis(45500);
    EXPECT_EQ(countdown.maxTimeSec, 45);
    countdown.startTimeTimer();
    EXPECT_EQ(shown(), u"45");
    scheduler->advance(10000);
    EXPECT_EQ(shown(), u"35");

    countdown.setMaxTimeMillis(20000);
    countdown.startTimeTimer();
    EXPECT_EQ(shown(), u"20");
    EXPECT_DOUBLE_EQ(bar(), 1.0);
    scheduler->advance(20000);
    EXPECT_EQ(timeUps, 1) << "the first countdown's timer was stopped by the restart";
}

TEST_F(QuizCountdownTest, ALimitBelowOneSecondEndsTheQuestionOnTheFirstTickOnly)
{
    countdown.setMaxTimeMillis(800);
    countdown.startTimeTimer();
    EXPECT_EQ(timeUps, 1);
    scheduler->advance(1000);
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(QuizCountdownTest, TheTimeLeftFollowsTheMonotonicClockAndTheAnswerTimeTheWallClock)
{
    countdown.setMaxTimeMillis(30000);
    countdown.startTimeTimer();
    clock->advanceMilliseconds(-3600 * 1000); // the wall clock is set back an hour
    scheduler->advance(1000);
    clock->advanceMilliseconds(3600 * 1000 + 1000);
    EXPECT_EQ(shown(), u"29");
    EXPECT_EQ(countdown.millisSinceStart(), 1000);
}

TEST_F(QuizCountdownTest, AThrowingTickIsReportedOnceAndKeepsCounting)
{
    int ticks = 0;
    countdown.runTick = [&ticks](const MyQuizCountdown::Action &tick) {
        ++ticks;
        tick();
        throw MyException(QStringLiteral("redraw failed"));
    };
    countdown.setMaxTimeMillis(30000);
    countdown.startTimeTimer();
    scheduler->advance(2000);
    EXPECT_EQ(ticks, 21);
    EXPECT_EQ(shown(), u"28");
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_TRUE(MyUtil::nextMsgErrorV.empty()) << "no further error boxes wait";
}

TEST(QuizScorePopupTest, ShowsThePointsOfTheTokenUntilHidden)
{
    MyQuizScorePopup popup;
    EXPECT_FALSE(popup.isShown());
    const QString token = MyQuizScorePopup::scoreToken(0);
    ASSERT_TRUE(MyQuizScorePopup::isScoreToken(token));
    popup.showScorePopupWindow(MyQuizScorePopup::scoreOfToken(token));
    EXPECT_TRUE(popup.isShown());
    EXPECT_EQ(popup.scoreTextView.getText(), u"+0");
    EXPECT_EQ(MyQuizScorePopup::scoreOfToken(QStringLiteral("SHOWSCORE:x")), 0);
    EXPECT_EQ(MyQuizScorePopup::scoreOfToken(QStringLiteral("SHOWSCORE:740")), 740);
    popup.hideScorePopupWindow();
    EXPECT_FALSE(popup.isShown());
}

} // namespace
