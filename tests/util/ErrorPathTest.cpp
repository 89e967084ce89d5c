#include "support/AlertDriver.h"
#include "support/PlatformRecorders.h"
#include "support/SettableClock.h"
#include "support/VirtualScheduler.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilFile.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

std::exception_ptr error(const QString &message) { return std::make_exception_ptr(MyException(message)); }

class ErrorPath : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scheduler = &installVirtualScheduler();
        m_clock = &installSettableClock();
        m_clock->setMilliseconds(1'704'445'623'000); // early January 2024
        MyUtil::setErrorLogName(logPath());
    }

    QString logPath() const { return m_dir.filePath(u"errorlog.txt"_s); }
    QString log() const { return QFile::exists(logPath()) ? MyUtilFile::getFileInString(logPath()) : QString(); }
    int records() const { return int(log().count(u"********************\n"_s)); }
    QString dateLine() const
    {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(m_clock->nowMicroseconds() / 1000).toLocalTime();
        return u"Date: "_s + local.toString(u"yyyy.MM.dd. H:mm:ss"_s) + u'\n';
    }

    QTemporaryDir m_dir;
    VirtualScheduler *m_scheduler = nullptr;
    SettableClock *m_clock = nullptr;
};

} // namespace

TEST_F(ErrorPath, ThreeErrorsGiveThreeBoxesOneAtATimeEach500msAfterItsTurn)
{
    MyUtil::msgError(error(u"first"_s));
    MyUtil::msgError(error(u"second"_s));
    MyUtil::msgError(error(u"third"_s));
    EXPECT_EQ(records(), 1) << "a waiting error is logged when its box is prepared";

    for (const QString &text : {u"first"_s, u"second"_s, u"third"_s}) {
        m_scheduler->advance(499);
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
        m_scheduler->advance(1);
        ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
        QDialog *box = AlertDriver::top();
        EXPECT_EQ(AlertDriver::title(box), u"Error"_s);
        EXPECT_EQ(AlertDriver::message(box), u"Exception: "_s + text + u'\n');
        EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"Ok"_s, u"Bug report"_s}));
        AlertDriver::press(box, u"Ok"_s);
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    }
    EXPECT_EQ(records(), 3);
    m_scheduler->advance(10'000);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_FALSE(MyErrorPath::isBoxShowing());
}

TEST_F(ErrorPath, ClosingABoxWithEscapeStillOpensTheNext)
{
    MyUtil::msgError2(u"one"_s);
    MyUtil::msgError2(u"two"_s);
    m_scheduler->advance(500);
    AlertDriver::escape(AlertDriver::top());
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    m_scheduler->advance(500);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"two"_s);
    AlertDriver::top()->close();
    EXPECT_FALSE(MyErrorPath::isBoxShowing());
    MyUtil::msgError2(u"three"_s);
    m_scheduler->advance(500);
    EXPECT_EQ(AlertDriver::openAlerts().size(), 1) << "after a window close the path still shows boxes";
}

TEST_F(ErrorPath, TextAloneShowsWithoutTitleOnlyOkAndIsNotLogged)
{
    MyUtil::msgError2(u"Nothing to synchronise."_s);
    m_scheduler->advance(500);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), u""_s);
    EXPECT_EQ(AlertDriver::message(box), u"Nothing to synchronise."_s);
    EXPECT_EQ(AlertDriver::buttons(box), QStringList{u"Ok"_s});
    EXPECT_FALSE(QFile::exists(logPath()));

    AlertDriver::press(box, u"Ok"_s);
    MyUtil::msgError2(u"**"_s, u"starred"_s);
    m_scheduler->advance(500);
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u""_s) << "a title of ** shows no title";
}

TEST_F(ErrorPath, RecordMatchesTheLayoutLineForLine)
{
    const QString trace = u"#0 main\n#1 start\n"_s;
    MyUtil::msgError2(QString(), u"Synchronization"_s, error(u"disk full"_s), trace);
    MyUtil::errorLog(std::make_exception_ptr(std::runtime_error("plain")), std::nullopt);
    MyUtil::errorLog2(u"T"_s, u"line 1\nline 2"_s, nullptr, std::nullopt);

    const QString expected = u"********************\n"_s + dateLine() +
                             u"Title: \n"
                             "Message: Synchronization\nException: disk full\n\n"
                             "Program version:   v10.0\n"
                             "Exception: \n"
                             "\n#0 main\n#1 start\n\n"
                             "Exception: disk full"
                             "\n\n#0 main\n#1 start\n"
                             "********************\n"_s +
                             dateLine() +
                             u"\n\n"
                             "Title: \n"
                             "Message: \n"
                             "Program version:   v10.0\n"
                             "Exception: \n"
                             "\nnull\n"
                             "plain"
                             "********************\n"_s +
                             dateLine() +
                             u"\n\n"
                             "Title: T\n"
                             "Message: line 1\nline 2\n"
                             "Program version:   v10.0\n"_s;
    EXPECT_EQ(log().toStdString(), expected.toStdString());

    m_scheduler->advance(500);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), u""_s);
    EXPECT_EQ(AlertDriver::message(box), u"Synchronization\nException: disk full\n"_s);
    EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"Ok"_s, u"Bug report"_s}));
}

TEST_F(ErrorPath, RecordCarriesTheStackTraceTheExceptionRecorded)
{
    try {
        throw MyFileSystemError(u"Cannot open file"_s);
    } catch (...) {
        MyUtil::msgError(std::current_exception());
    }
    const QString text = log();
    EXPECT_TRUE(text.contains(u"\nFileSystemException: Cannot open file\n\n#0 "_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Exception: \n\n#0 "_s));
}

TEST_F(ErrorPath, ExceptionWithoutTextShowsItsTrace)
{
    MyUtil::msgError2(u"Error"_s, QString(), std::make_exception_ptr(std::runtime_error("")), u"#0 here\n"_s);
    m_scheduler->advance(500);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"\n\n#0 here\n"_s);
}

TEST_F(ErrorPath, LongMessageIsWrappedInTheBoxButNotInTheLog)
{
    const QString longText = QString(300, u'x');
    MyUtil::msgError2(u"Long"_s, longText, error(u"E"_s), u"#0\n"_s);
    m_scheduler->advance(500);
    const QStringList lines = AlertDriver::message(AlertDriver::top()).split(u'\n');
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 120);
    EXPECT_TRUE(log().contains(u"Message: "_s + longText + u"\nException: E\n"_s));
}

TEST_F(ErrorPath, BugReportSharesTheLogAndThenShowsTheNextError)
{
    auto &share = installRecordingShare();
    MyUtil::msgError(error(u"broken"_s));
    MyUtil::msgError2(u"waiting"_s);
    m_scheduler->advance(500);
    AlertDriver::press(AlertDriver::top(), u"Bug report"_s);
    ASSERT_EQ(share.shared.size(), 1);
    EXPECT_EQ(share.shared[0].paths, QStringList{logPath()});
    EXPECT_EQ(share.shared[0].subject, u"Send errorlog.txt: Lexora  v10.0"_s);
    EXPECT_TRUE(share.shared[0].text.endsWith(u"\n\n\n\nDescription of problem: ... "_s));
    m_scheduler->advance(500);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"waiting"_s);
}

TEST_F(ErrorPath, FailedShareGetsItsOwnBoxBeforeTheWaitingErrors)
{
    installRecordingShare().fails = true;
    MyUtil::msgError(error(u"broken"_s));
    MyUtil::msgError2(u"waiting"_s);
    m_scheduler->advance(500);
    AlertDriver::press(AlertDriver::top(), u"Bug report"_s);
    m_scheduler->advance(500);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::message(box), u"Exception: Sharing is not available\n"_s);
    AlertDriver::press(box, u"Ok"_s);
    m_scheduler->advance(500);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"waiting"_s);
}

TEST(ErrorLogLocation, WorkingFolderBeforeStartUpSetsTheDataFolder)
{
    QTemporaryDir cwd;
    const QString oldCwd = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    MyUtil::errorLog(std::make_exception_ptr(MyException(u"early"_s)));
    QDir::setCurrent(oldCwd);
    EXPECT_TRUE(QFile::exists(cwd.filePath(u"errorLog.log"_s)));
    EXPECT_EQ(MyUtil::getErrorLogName(), u"./errorLog.log"_s);
}
