// A press anywhere on a button of an alert's column, its text or either end, runs that button.

#include "uiutil/MyAlert.h"

#include "stackpanel/MyNavigator.h"
#include "stackpanel/MyStackSubPanel.h"
#include "support/AlertDriver.h"
#include "support/TestName.h"
#include "support/UserInput.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/UiContext.h"

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BlankPage : public MyStackSubPanel {
public:
    Twin build(WidgetState &state) override { return TextViewWidget(&state).text(u"page"_s); }
};

struct SpotCase {
    const char *name;
    double across;  // where the press lands along the button, 0 = left end, 1 = right end
};

class AlertButtonColumn : public ::testing::TestWithParam<SpotCase> {
protected:
    void SetUp() override
    {
        installVirtualScheduler();
        navigator = std::make_shared<MyNavigator>(window);
        navigator->pushPage(std::make_shared<BlankPage>());
        UiContext::setCurrent(std::make_shared<UiContext>(navigator, window.centralWidget()));
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QMainWindow window;
    std::shared_ptr<MyNavigator> navigator;
};

TEST_P(AlertButtonColumn, APressOnTheButtonRunsItOnce)
{
    QStringList pressed;
    MyAlert alert(u"Choose"_s);
    for (const QString &text : {u"First"_s, u"Second"_s, u"Third"_s, u"Fourth"_s, u"Fifth"_s})
        alert.addButtonWithImage(text, [&pressed, text] { pressed.append(text); });
    alert.show();
    QDialog *shown = AlertDriver::top();
    ASSERT_TRUE(shown);
    QPushButton *third = nullptr;
    for (QPushButton *button : shown->findChildren<QPushButton *>())
        if (button->property("buttonText").toString() == u"Third"_s)
            third = button;
    ASSERT_TRUE(third);
    const QPoint at(int(2 + GetParam().across * (third->width() - 5)), third->height() / 2);
    UserInput::tapAt(third, at);
    EXPECT_EQ(pressed, QStringList{u"Third"_s});
    EXPECT_TRUE(AlertDriver::openAlerts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Spots, AlertButtonColumn,
                         ::testing::Values(SpotCase{"left end", 0}, SpotCase{"on the text", 0.5},
                                           SpotCase{"right end", 1}),
                         [](const auto &info) { return testName(info.param.name); });

} // namespace
