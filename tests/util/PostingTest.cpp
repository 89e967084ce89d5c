#include "support/ConsoleCapture.h"
#include "support/VirtualScheduler.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyTimer.h"
#include "util/MyUtil.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Posting, PostRunsAtOnceAndLogsAnErrorInsteadOfRaisingIt)
{
    ConsoleCapture console;
    std::string order;
    MyUtil::post([&] { order += 'a'; });
    MyUtil::post([&] {
        order += 'b';
        throw MyException(QStringLiteral("boom"));
    });
    MyUtil::post([] { throw std::runtime_error("std boom"); });
    MyUtil::post([] { throw 7; });
    MyUtil::post(nullptr);
    order += 'c';
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(console.linesWith(QStringLiteral("Unhandled error")).size(), 3);
    EXPECT_EQ(console.linesWith(QStringLiteral("Unhandled error: Exception: boom")).size(), 1);
    EXPECT_EQ(console.linesWith(QStringLiteral("Unhandled error: std boom")).size(), 1);
    EXPECT_EQ(console.linesWith(QStringLiteral("Unhandled error of unknown kind")).size(), 1);
}

TEST(Posting, PostDelayedZeroRunsAfterTheCurrentEventNotInsideTheCall)
{
    auto &scheduler = installVirtualScheduler();
    ConsoleCapture console;
    int runs = 0;
    MyUtil::postDelayed([&] { ++runs; }, 0);
    MyUtil::postDelayed([] { throw MyException(QStringLiteral("late boom")); }, 0);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(console.lines().isEmpty());
    scheduler.runDue();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(console.linesWith(QStringLiteral("Unhandled error: Exception: late boom")).size(), 1);
}

TEST(Posting, MyTimerTicksEvery100msUntilCancelled)
{
    auto &scheduler = installVirtualScheduler();
    MyTimer never;
    never.cancel();

    int ticks = 0;
    MyTimer timer;
    timer.schedule([&] { ++ticks; });
    scheduler.advance(99);
    EXPECT_EQ(ticks, 0);
    scheduler.advance(201);
    EXPECT_EQ(ticks, 3);
    timer.cancel();
    scheduler.advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(Posting, DestroyedTimerNoLongerTicks)
{
    auto &scheduler = installVirtualScheduler();
    int ticks = 0;
    {
        MyTimer timer;
        timer.schedule([&] { ++ticks; });
    }
    scheduler.advance(1000);
    EXPECT_EQ(ticks, 0);
}

namespace {

QCoro::Task<int> waitThenAnswer(std::string &trace)
{
    trace += "start ";
    co_await delay(200);
    trace += "resumed ";
    co_return 42;
}

QCoro::Task<> waitThenFail()
{
    co_await delay(10);
    throw MyException(QStringLiteral("task failed"));
}

QCoro::Task<> chain(std::string &trace, int &answer)
{
    answer = co_await waitThenAnswer(trace);
}

} // namespace

TEST(Tasks, DetachedTaskStartsEagerlyAndResumesOnVirtualTime)
{
    auto &scheduler = installVirtualScheduler();
    std::string trace;
    int answer = 0;
    detach(chain(trace, answer));
    EXPECT_EQ(trace, "start ") << "the part before the first co_await runs at once";
    scheduler.advance(199);
    EXPECT_EQ(answer, 0);
    scheduler.advance(1);
    EXPECT_EQ(trace, "start resumed ");
    EXPECT_EQ(answer, 42);
}

TEST(Tasks, DetachReportsAnEscapedException)
{
    auto &scheduler = installVirtualScheduler();
    QString reported;
    detach(waitThenFail(), [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const MyException &e) {
            reported = e.toString();
        }
    });
    EXPECT_TRUE(reported.isEmpty());
    scheduler.advance(10);
    EXPECT_EQ(reported, QStringLiteral("Exception: task failed"));
}
