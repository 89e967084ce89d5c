// Every page shown from an object carries the back arrow in its bar, and the arrow takes the
// page away as Escape does.

#include "ShellFixture.h"

#include "dialogs/MyAboutDialog.h"
#include "download/MyDownloadModuleChooserDialog.h"
#include "download/MyDownloadSite.h"
#include "download/MyDownloadStatus.h"
#include "prgutil/SpecUtil.h"
#include "stackpanel/MyNavigator.h"
#include "support/TestName.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ShownPageCase {
    const char *name;
    std::function<std::shared_ptr<MyStackSubPanel>(MyAppMainPanel &)> make;
};

class ShownPage : public ShellFixture, public ::testing::WithParamInterface<ShownPageCase> {
protected:
    void show()
    {
        showWindow();
        SpecUtil::showCustomPanel(GetParam().make(*main));
        scheduler.advance(200);
        settle();
        ASSERT_EQ(main->navigator().pageRoutes().size(), 2u);
    }
    QLabel *backArrow() const
    {
        for (QLabel *label : main->window().findChildren<QLabel *>())
            if (label->text() == u"\u2190"_qs && label->isVisible())
                return label;
        return nullptr;
    }
};

TEST_P(ShownPage, TheBarsBackArrowTakesThePageAway)
{
    show();
    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the page for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        main->window().grab().save(QDir(dir).filePath(QString::fromStdString("shown-" + testName(GetParam().name) + ".png")));
    QLabel *arrow = backArrow();
    ASSERT_TRUE(arrow);
    tap(arrow);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
    EXPECT_FALSE(backArrow()) << "the first page has no way back";
}

TEST_P(ShownPage, EscapeTakesThePageAway)
{
    show();
    UserInput::key(&main->window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ShownPage,
    ::testing::Values(ShownPageCase{"about", [](MyAppMainPanel &) { return std::make_shared<MyAboutDialog>(); }},
                      ShownPageCase{"stand-in page",
                                    [](MyAppMainPanel &main) {
                                        return std::make_shared<PlainTestPage>(main, QString(), u"News"_qs);
                                    }},
                      ShownPageCase{"download chooser",
                                    [](MyAppMainPanel &) {
                                        const auto site = std::make_shared<MyDownloadSite>(-1, u"site"_qs, QString());
                                        return std::make_shared<MyDownloadModuleChooserDialog>(
                                            site, std::make_shared<MyDownloadStatus>(site), u"A1"_qs, nullptr, nullptr);
                                    }}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
