#include "uiutil/MyProgressDialog.h"

#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/VirtualScheduler.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"
#include "util/MyTask.h"
#include "util/MyUtil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProgressDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scheduler = &installVirtualScheduler();
        MyUtil::setErrorLogName(m_dir.filePath(u"errorlog.txt"_s));
    }

    // The error boxes open after the error path's delay.
    QStringList boxesAfter(int64_t ms)
    {
        m_scheduler->advance(ms);
        QStringList messages;
        for (QDialog *box : AlertDriver::openAlerts())
            messages.append(AlertDriver::message(box));
        return messages;
    }

    QTemporaryDir m_dir;
    VirtualScheduler *m_scheduler = nullptr;
};

TEST_F(ProgressDialog, FailureBeforeTheFirstWaitGoesToTheErrorBoxNotToTheCaller)
{
    QStringList steps;
    MyProgressDialog runner(MyProgressDialog::AsyncTask([&]() -> QCoro::Task<> {
        steps.append(u"task"_s);
        throw MyException(u"at once"_s);
        co_return;
    }));
    EXPECT_NO_THROW(runner.thread_run());
    steps.append(u"caller"_s);
    EXPECT_EQ(steps, QStringList({u"task"_s, u"caller"_s}));
    EXPECT_EQ(boxesAfter(MyErrorPath::boxDelayMs), QStringList({u"Exception: at once\n"_s}));
}

TEST_F(ProgressDialog, PlainTaskEndsTheRunAtOnce)
{
    int runs = 0;
    QCoro::Task<> run = MyProgressDialog(MyProgressDialog::PlainTask([&] { ++runs; })).thread_run();
    EXPECT_TRUE(run.isReady());
    EXPECT_EQ(runs, 1);

    QCoro::Task<> failed = MyProgressDialog(MyProgressDialog::PlainTask([] { throw MyException(u"plain"_s); }))
                               .thread_run();
    EXPECT_TRUE(failed.isReady());
    EXPECT_EQ(boxesAfter(MyErrorPath::boxDelayMs), QStringList({u"Exception: plain\n"_s}));
}

TEST_F(ProgressDialog, FailureAfterAWaitGivesExactlyOneBoxWhenItHappens)
{
    QStringList steps;
    {
        // The caller drops its runner and the run's task at once, as callers do.
        MyProgressDialog(MyProgressDialog::AsyncTask([&steps]() -> QCoro::Task<> {
            steps.append(u"before wait"_s);
            co_await delay(1000);
            steps.append(u"after wait"_s);
            throw MyException(u"later"_s);
        })).thread_run();
    }
    steps.append(u"caller goes on"_s);
    EXPECT_EQ(steps, QStringList({u"before wait"_s, u"caller goes on"_s}));
    EXPECT_TRUE(boxesAfter(1000).isEmpty());
    EXPECT_EQ(steps.last(), u"after wait"_s);
    EXPECT_EQ(boxesAfter(MyErrorPath::boxDelayMs), QStringList({u"Exception: later\n"_s}));
    EXPECT_EQ(boxesAfter(10'000).size(), 1) << "reported once";
}

TEST_F(ProgressDialog, TwoRunnersWaitSideBySide)
{
    QStringList ends;
    const auto work = [&ends](QString name, int64_t ms) {
        return MyProgressDialog::AsyncTask([&ends, name, ms]() -> QCoro::Task<> {
            co_await delay(ms);
            ends.append(name);
        });
    };
    detach(MyProgressDialog(work(u"slow"_s, 300)).thread_run());
    detach(MyProgressDialog(work(u"fast"_s, 100)).thread_run());
    m_scheduler->advance(300);
    EXPECT_EQ(ends, QStringList({u"fast"_s, u"slow"_s}));
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

} // namespace
