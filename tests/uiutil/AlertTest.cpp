#include "uiutil/MyAlert.h"

#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "support/AlertDriver.h"
#include "support/QtPrinters.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "textstyle/MyRichTextLabel.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyErrorPath.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct HeightCase {
    const char *name;
    qsizetype buttons;
    bool title;
    bool message;
    double screen;
    int expected;
};

class ButtonListHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ButtonListHeight, Is47PerButtonUpToTheScreenLessTheAllowance)
{
    const HeightCase &c = GetParam();
    EXPECT_EQ(MyAlert::buttonListHeight(c.buttons, c.title, c.message, c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rule, ButtonListHeight, ::testing::Values(
    HeightCase{"four buttons on a high screen", 4, true, true, 800, 188},
    HeightCase{"four buttons on a low screen", 4, true, true, 400, 160},
    HeightCase{"ten buttons alone", 10, false, false, 600, 470},
    HeightCase{"title only allows 140", 10, true, false, 600, 460},
    HeightCase{"message only allows 170", 10, false, true, 600, 430},
    HeightCase{"a fractional screen height is cut", 10, false, false, 500.7, 430},
    HeightCase{"a screen lower than the allowance keeps one row", 4, true, true, 200, 47}),
    [](const auto &info) { return testName(info.param.name); });

TEST(AlertSizes, LongMessageIsLimitedByTheScreenNotByTheButtons)
{
    EXPECT_EQ(MyAlert::messageHeightLimit(true, 800), 560);
    EXPECT_EQ(MyAlert::messageHeightLimit(false, 800), 630);
    EXPECT_EQ(MyAlert::messageHeightLimit(true, 100), 47);
}

class TestPage : public MyStackSubPanel {
public:
    Twin build(WidgetState &state) override { return TextViewWidget(&state).text(u"page"_s); }
};

// A shown main window with one page, whose context the alerts open over.
class AlertOverPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler = &installVirtualScheduler();
        MyUtil::setErrorLogName(logDir.filePath(u"errorlog.txt"_s));
        navigator = std::make_shared<MyNavigator>(window);
        navigator->pushPage(std::make_shared<TestPage>());
        UiContext::setCurrent(std::make_shared<UiContext>(navigator, window.centralWidget()));
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static QDialog *showAlert(const QString &title, const QString &message, int buttons,
                              const MyAlert::Action &action = nullptr)
    {
        MyAlert alert(title, message);
        for (int i = 0; i < buttons; ++i)
            alert.addButtonWithImage(u"Button %1"_s.arg(i + 1), action);
        alert.show();
        return AlertDriver::top();
    }

    // An alert over a page may use the height of the program window.
    double screenHeight() const { return window.height(); }

    void clickOutside(QDialog *alert) { UserInput::tapAt(alert->parentWidget(), QPoint(3, 3)); }

    QTemporaryDir logDir;
    VirtualScheduler *scheduler = nullptr;
    QMainWindow window;
    std::shared_ptr<MyNavigator> navigator;
};

TEST_F(AlertOverPage, ThreeButtonsStandInARowAndFourScrollInAColumn)
{
    QDialog *three = showAlert(u"Title"_s, u"Message"_s, 3);
    ASSERT_TRUE(three);
    EXPECT_FALSE(three->findChild<QScrollArea *>(u"buttonScroll"_s));
    for (QPushButton *button : three->findChildren<QPushButton *>()) {
        EXPECT_EQ(button->height(), 45);
        EXPECT_EQ(button->width(), button->sizeHint().width()) << "as wide as its text";
    }
    AlertDriver::press(three, u"Button 1"_s);

    QDialog *four = showAlert(u"Title"_s, u"Message"_s, 4);
    ASSERT_TRUE(four);
    auto *scroll = four->findChild<QScrollArea *>(u"buttonScroll"_s);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->width(), 300);
    EXPECT_EQ(scroll->height(), MyAlert::buttonListHeight(4, true, true, screenHeight()));
    const QList<QPushButton *> buttons = four->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 4);
    EXPECT_EQ(buttons[0]->width(), scroll->viewport()->width()) << "as wide as the column";
}

TEST_F(AlertOverPage, ManyButtonsScrollWithinTheScreen)
{
    QDialog *alert = showAlert(QString(), QString(), 30);
    ASSERT_TRUE(alert);
    auto *scroll = alert->findChild<QScrollArea *>(u"buttonScroll"_s);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->height(), int(screenHeight()) - 70);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_LE(alert->height(), int(screenHeight()));
}

TEST_F(AlertOverPage, OnlyAMessageOfMoreThan100CharactersScrollsAndItMayUseTheScreen)
{
    QDialog *exact = showAlert(QString(), QString(100, u'x'), 1);
    ASSERT_TRUE(exact);
    EXPECT_FALSE(exact->findChild<QScrollArea *>(u"messageScroll"_s));
    AlertDriver::press(exact, u"Button 1"_s);

    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += u"A line of a long message. "_s;
    QDialog *longer = showAlert(QString(), lines, 1);
    ASSERT_TRUE(longer);
    auto *scroll = longer->findChild<QScrollArea *>(u"messageScroll"_s);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->height(), MyAlert::messageHeightLimit(false, screenHeight()))
        << "not the 47 pixels of the one button";
    AlertDriver::press(longer, u"Button 1"_s);

    QDialog *slightly = showAlert(QString(), QString(101, u'y'), 1);
    ASSERT_TRUE(slightly);
    scroll = slightly->findChild<QScrollArea *>(u"messageScroll"_s);
    ASSERT_TRUE(scroll);
    EXPECT_LT(scroll->height(), 100) << "a short text takes only its own height";
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
}

TEST_F(AlertOverPage, HtmlMessageShowsAsRichText)
{
    QDialog *alert = showAlert(u"Title"_s, u"<b>Bold</b> and a < b"_s, 1);
    ASSERT_TRUE(alert);
    auto *label = alert->findChild<MyRichTextLabel *>(u"message"_s);
    ASSERT_TRUE(label);
    EXPECT_TRUE(AlertDriver::isRichText(alert));
    ASSERT_FALSE(label->textSpan().children.empty());
    EXPECT_EQ(label->textSpan().children[0].style.fontWeight, QFont::Bold);
    EXPECT_EQ(AlertDriver::message(alert), u"Bold and a < b"_s);
}

TEST_F(AlertOverPage, WithoutButtonsOneOkAndCancelIsTranslatedCancel)
{
    MyAlert alert(u"Title"_s);
    alert.addButtonWithImage(std::nullopt, nullptr);
    alert.addCancelButton();
    alert.show();
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), (QStringList{u""_s, u"Cancel"_s}));
    AlertDriver::press(AlertDriver::top(), u"Cancel"_s);

    MyAlert bare(std::nullopt);
    bare.show();
    EXPECT_EQ(AlertDriver::buttons(AlertDriver::top()), QStringList{u"Ok"_s});
    EXPECT_EQ(AlertDriver::title(AlertDriver::top()), u""_s);
}

TEST_F(AlertOverPage, ClickOutsideOrEscapeClosesWithoutRunningAButton)
{
    int runs = 0;
    int dismissed = 0;
    for (const bool escape : {false, true}) {
        MyAlert alert(u"Title"_s);
        alert.addButtonWithImage(u"Go"_s, [&] { ++runs; });
        alert.setOnDismissed([&] { ++dismissed; });
        alert.show();
        QDialog *shown = AlertDriver::top();
        ASSERT_TRUE(shown);
        UserInput::tapAt(shown, QPoint(2, 2));
        ASSERT_EQ(AlertDriver::openAlerts().size(), 1) << "a click on the dialog keeps it";
        escape ? AlertDriver::escape(shown) : clickOutside(shown);
        EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
        EXPECT_TRUE(navigator->topRoute()->isPageRoute());
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(dismissed, 2);
}

TEST_F(AlertOverPage, AFailingButtonClosesTheAlertAndShowsTheErrorBox)
{
    showAlert(u"Title"_s, QString(), 1, [] { throw MyException(u"button failed"_s); });
    AlertDriver::press(AlertDriver::top(), u"Button 1"_s);
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
    scheduler->advance(MyErrorPath::boxDelayMs);
    ASSERT_EQ(AlertDriver::openAlerts().size(), 1);
    EXPECT_EQ(AlertDriver::message(AlertDriver::top()), u"Exception: button failed\n"_s);
}

TEST_F(AlertOverPage, ErrorBoxesComeOneAfterTheOtherHoweverTheyClose)
{
    MyUtil::msgError(std::make_exception_ptr(MyException(u"one"_s)));
    MyUtil::msgError(std::make_exception_ptr(MyException(u"two"_s)));
    MyUtil::msgError(std::make_exception_ptr(MyException(u"three"_s)));
    MyUtil::msgError(std::make_exception_ptr(MyException(u"four"_s)));
    const auto next = [&]() -> QDialog * {
        scheduler->advance(MyErrorPath::boxDelayMs);
        const QList<QDialog *> open = AlertDriver::openAlerts();
        return open.size() == 1 ? open[0] : nullptr;
    };
    QDialog *box = next();
    ASSERT_TRUE(box);
    EXPECT_EQ(AlertDriver::message(box), u"Exception: one\n"_s);
    AlertDriver::press(box, u"Ok"_s);
    ASSERT_TRUE(box = next());
    EXPECT_EQ(AlertDriver::message(box), u"Exception: two\n"_s);
    clickOutside(box);
    ASSERT_TRUE(box = next()) << "a click outside moves the queue on";
    EXPECT_EQ(AlertDriver::message(box), u"Exception: three\n"_s);
    UserInput::key(box, Qt::Key_Escape);
    ASSERT_TRUE(box = next()) << "Escape moves the queue on";
    EXPECT_EQ(AlertDriver::message(box), u"Exception: four\n"_s);
}

TEST_F(AlertOverPage, ATitleTooLongForOneLineShowsWholeOnTwo)
{
    const QString title = u"View the word list in the search panel"_s;
    QDialog *alert = showAlert(title, QString(), 2);
    ASSERT_TRUE(alert);
    auto *label = alert->findChild<QLabel *>(u"title"_s);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text().replace(u'\n', u' '), title) << "nothing of it cut";
    EXPECT_LE(label->fontMetrics().boundingRect(label->rect(), Qt::AlignCenter, label->text()).width(), label->width());
    AlertDriver::press(alert, u"Button 1"_s);
}

} // namespace
