#include "support/AlertDriver.h"
#include "support/PlatformRecorders.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "textstyle/MyRichTextLabel.h"
#include "uiutil/MyMessageBar.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

TEST(MessageBoxes, InfoWithOneTextHasNoTitleAndOneOk)
{
    MyUtil::msgInfo(u"Saved."_s);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), u""_s);
    EXPECT_EQ(AlertDriver::message(box), u"Saved."_s);
    EXPECT_EQ(AlertDriver::buttons(box), QStringList{u"Ok"_s});
    AlertDriver::press(box, u"Ok"_s);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

TEST(MessageBoxes, InfoRunsItsActionAfterTheBoxClosed)
{
    bool closedFirst = false;
    MyUtil::msgInfo(u"Title"_s, u"Message"_s, [&] { closedFirst = AlertDriver::openAlerts().isEmpty(); }, u"Close"_s);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), u"Title"_s);
    EXPECT_EQ(AlertDriver::buttons(box), QStringList{u"Close"_s});
    AlertDriver::press(box, u"Close"_s);
    EXPECT_TRUE(closedFirst);
}

TEST(MessageBoxes, YesNoShowsNoBeforeYesAndYesNoCancelInItsOrder)
{
    std::string ran;
    MyUtil::msgYesNo(u"Delete?"_s, u"The list goes."_s, [&] { ran += "yes"; }, [&] { ran += "no"; });
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"No"_s, u"Yes"_s}));
    AlertDriver::press(box, u"Yes"_s);
    EXPECT_EQ(ran, "yes");

    MyUtil::msgYesNoCancel(u"Save?"_s, QString(), nullptr, [&] { ran += "-no"; }, nullptr, u"Save"_s, u"Discard"_s,
                           u"Back"_s);
    box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::message(box), u""_s);
    EXPECT_EQ(AlertDriver::buttons(box), (QStringList{u"Back"_s, u"Discard"_s, u"Save"_s}));
    AlertDriver::press(box, u"Back"_s);
    EXPECT_EQ(ran, "yes") << "a button without action only closes";
}

TEST(MessageBoxes, HtmlMessageIsRichTextAndEscapeRunsNoAction)
{
    bool ran = false;
    MyUtil::msgInfo(u"Note"_s, u"a <b>bold</b> word"_s, [&] { ran = true; });
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_TRUE(AlertDriver::isRichText(box));
    AlertDriver::escape(box);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    EXPECT_FALSE(ran);
}

TEST(MessageBoxes, ActionThatThrowsOpensTheErrorBox)
{
    auto &scheduler = installVirtualScheduler();
    QTemporaryDir logDir;
    MyUtil::setErrorLogName(logDir.filePath(u"errorlog.txt"_s));
    MyUtil::msgInfo(u"Go"_s, std::nullopt, [] { throw MyException(u"action failed"_s); });
    AlertDriver::press(AlertDriver::top(), u"Ok"_s);
    scheduler.advance(500);
    QDialog *box = AlertDriver::top();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::title(box), u"Error"_s);
    EXPECT_EQ(AlertDriver::message(box), u"Exception: action failed\n"_s);
}

TEST(MessageBar, SecondToastReplacesTheFirstAndLeavesAfterItsTime)
{
    auto &scheduler = installVirtualScheduler();
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    UiContext::setCurrent(std::make_shared<UiContext>(std::weak_ptr<UiNavigator>(), &window));

    MyUtil::myToast(u"first"_s);
    EXPECT_EQ(MyMessageBar::current(), nullptr) << "the bar comes 100 ms later";
    scheduler.advance(50);
    MyUtil::myToast(u"<i>second</i>"_s, false);
    scheduler.advance(50);
    ASSERT_TRUE(MyMessageBar::current());
    EXPECT_EQ(MyMessageBar::current()->text(), u"first"_s);
    scheduler.advance(50);
    ASSERT_TRUE(MyMessageBar::current());
    auto *rich = dynamic_cast<MyRichTextLabel *>(MyMessageBar::current());
    ASSERT_TRUE(rich) << "HTML shows as formatted text";
    EXPECT_EQ(rich->textSpan().toPlainText(), u"second"_s);
    EXPECT_EQ(rich->textSpan().children[0].style.fontStyle, QFont::StyleItalic);
    EXPECT_EQ(rich->textSpan().style.color, QColor(Qt::white));
    EXPECT_EQ(window.findChildren<QLabel *>(QLatin1String(MyMessageBar::objectName)).size(), 1);

    scheduler.advance(3999);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(MyMessageBar::current()) << "a long bar stays 4 s";
    scheduler.advance(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MyMessageBar::current(), nullptr);
}

TEST(MessageBar, StaysAtTheBottomCentreWhenTheWindowTurnsWhileItShows)
{
    auto &scheduler = installVirtualScheduler();
    QMainWindow window;
    window.resize(1000, 600);
    window.show();
    UiContext::setCurrent(std::make_shared<UiContext>(std::weak_ptr<UiNavigator>(), &window));
    MyUtil::myToast(u"A message long enough to fill the whole width of a narrow window, so it wraps."_s);
    scheduler.advance(100);
    QLabel *bar = MyMessageBar::current();
    ASSERT_TRUE(bar);
    for (const QSize size : {QSize(600, 1000), QSize(1000, 600), QSize(300, 500)}) {
        ASSERT_TRUE(UserInput::resizeShown(window, size));
        const QRect place = bar->geometry();
        EXPECT_TRUE(window.rect().contains(place)) << size.width() << "x" << size.height();
        EXPECT_LE(std::abs(place.center().x() - size.width() / 2), 1) << size.width();
        EXPECT_EQ(place.bottom() + 1, size.height() - 24) << size.width();
    }
}

TEST(MessageBar, ToastWithoutWindowDoesNotReachTheCaller)
{
    auto &scheduler = installVirtualScheduler();
    MyUtil::myToast(u"nowhere"_s);
    scheduler.advance(100);
    EXPECT_EQ(MyMessageBar::current(), nullptr);
}

TEST(WebLinks, BrowserOpensLinksAndIgnoresEmptyOnes)
{
    auto &launcher = installRecordingUrlLauncher();
    MyUtil::callInternetBrowser(QString());
    MyUtil::callInternetBrowser(u"https://example.org/help"_s);
    launcher.succeeds = false;
    MyUtil::callInternetBrowser(u"https://example.org/other"_s);
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened[0], QUrl(u"https://example.org/help"_s));
}

TEST(Permission, RecordAudioRunsTheActionAtOnceAndNeverTheRefusal)
{
    std::string ran;
    MyUtil::checkPermissionAsyncAndRun_RECORD_AUDIO([&] { ran += "granted"; }, [&] { ran += "refused"; });
    EXPECT_EQ(ran, "granted");
}
