#include "platform/QtScheduler.h"
#include "support/SpinUntil.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(VirtualScheduler, RunsInTimeOrderAndEqualDelaysInSchedulingOrder)
{
    VirtualScheduler scheduler;
    std::string order;
    scheduler.postDelayed([&] { order += 'c'; }, 500);
    scheduler.postDelayed([&] { order += 'a'; }, 100);
    scheduler.postDelayed([&] { order += 'b'; }, 100);
    scheduler.postDelayed([&] { order += 'd'; }, 500);
    scheduler.advance(499);
    EXPECT_EQ(order, "ab");
    scheduler.advance(1);
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(scheduler.nowMs(), 500);
}

TEST(VirtualScheduler, WorkScheduledByWorkRunsWhenItFallsDueWithinTheSpan)
{
    VirtualScheduler scheduler;
    std::vector<int64_t> ranAt;
    scheduler.postDelayed(
        [&] {
            ranAt.push_back(scheduler.nowMs());
            scheduler.postDelayed([&] { ranAt.push_back(scheduler.nowMs()); }, 500);
        },
        500);
    scheduler.advance(999);
    EXPECT_EQ(ranAt, (std::vector<int64_t>{500}));
    scheduler.advance(1);
    EXPECT_EQ(ranAt, (std::vector<int64_t>{500, 1000}));
}

TEST(VirtualScheduler, PeriodicTicksUntilCancelledEvenFromItsOwnTick)
{
    VirtualScheduler scheduler;
    int ticks = 0;
    Scheduler::TimerId id = 0;
    id = scheduler.schedulePeriodic(
        [&] {
            if (++ticks == 3)
                scheduler.cancel(id);
        },
        100);
    scheduler.advance(99);
    EXPECT_EQ(ticks, 0);
    scheduler.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(QtScheduler, RunsDelayedWorkOnTheEventLoopAndHonoursCancel)
{
    QtScheduler scheduler;
    std::string order;
    scheduler.postDelayed([&] { order += 'b'; }, 20);
    scheduler.postDelayed([&] { order += 'a'; }, 0);
    const auto cancelled = scheduler.postDelayed([&] { order += 'x'; }, 10);
    scheduler.cancel(cancelled);
    EXPECT_EQ(order, "") << "nothing runs inside the call";
    spinUntil([&] { return order.size() >= 2; });
    EXPECT_EQ(order, "ab");
}

TEST(QtScheduler, ThrowingWorkDoesNotStopLaterWork)
{
    QtScheduler scheduler;
    int ticks = 0;
    const auto id = scheduler.schedulePeriodic(
        [&] {
            ++ticks;
            throw std::runtime_error("tick failed");
        },
        5);
    spinUntil([&] { return ticks >= 3; });
    scheduler.cancel(id);
    EXPECT_GE(ticks, 3);
}
