// The About page as a person uses it in the main window: the chooser, the delete button and the
// Ok button, all pressed through the window (the back arrow and Escape: PageBackArrowTest).

#include "dialogs/MyAboutDialog.h"
#include "navigationdrawer/ShellFixture.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyDbUtil.h"
#include "prgutil/ProgramState.h"
#include "stackpanel/MyNavigator.h"
#include "support/AlertDriver.h"
#include "support/TableFileFixture.h"
#include "support/UiLanguage.h"
#include "uiutilandroid/DropDownElement.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

class AboutPageWindow : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        folder = MyDbUtil::getDatabasePath();
        QDir().mkpath(folder);
        showWindow();
    }

    void openAbout()
    {
        AppUIUtil::openAboutPanel();
        scheduler.advance(200);
        settle();
        ASSERT_TRUE(page());
    }
    std::shared_ptr<MyAboutDialog> page() const
    {
        const auto pages = main->navigator().pageRoutes();
        return std::dynamic_pointer_cast<MyAboutDialog>(pages.back()->page());
    }
    QComboBox *chooser() const { return main->window().findChild<DropDownElement *>()->comboBox(); }
    // The widget that shows the model.
    QWidget *frameOf(const View &model) const
    {
        for (TwinFrame *frame : main->window().findChildren<TwinFrame *>())
            if (frame->model() == &model)
                return frame;
        return nullptr;
    }
    QWidget *deleteButton() const { return frameOf(page()->deleteButton); }
    bool deleteButtonShown() const { return deleteButton() && deleteButton()->isVisible(); }

    QString folder;
};

TEST_F(AboutPageWindow, ChoosingAModuleShowsItsPageAndItsDeleteButtonDeletesIt)
{
    writeTableFile(folder + u"/B1.wl"_qs, moduleDescription(u"B1"_qs, {u"1"_qs}));
    writeTableFile(folder + u"/B10.wl"_qs, moduleDescription(u"B10"_qs, {u"1"_qs}));
    MyDbUtil::openDatabases();
    openAbout();
    ASSERT_FALSE(deleteButtonShown()) << "hidden while the program is chosen";

    UserInput::key(chooser(), Qt::Key_Down);
    settle();
    EXPECT_EQ(page()->chosenCode(), u"B1"_qs);
    EXPECT_TRUE(page()->getLicenseText().contains(u"<b>B1</b>"_qs));
    ASSERT_TRUE(deleteButtonShown());

    tap(deleteButton());
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Yes"_qs));
    settle();
    EXPECT_FALSE(QFile::exists(folder + u"/B1.wl"_qs));
    EXPECT_TRUE(QFile::exists(folder + u"/B10.wl"_qs));
    EXPECT_EQ(page()->chosenCode(), MyAboutDialog::PROGRAM_CODE);
    EXPECT_EQ(chooser()->count(), 2);
    EXPECT_FALSE(deleteButtonShown());
}

TEST_F(AboutPageWindow, TheOkButtonClosesThePage)
{
    openAbout();
    QWidget *ok = frameOf(page()->okButton);
    ASSERT_TRUE(ok);
    tap(ok);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

struct LookCase {
    const char *language;
    QSize size;
};

class AboutPageLook : public AboutPageWindow, public ::testing::WithParamInterface<LookCase> {
protected:
    void TearDown() override
    {
        ProgramState::setProgramStarted(false);
        forgetUiLanguage();
        AboutPageWindow::TearDown();
    }
};

TEST_P(AboutPageLook, TheLicenceWrapsInsideItsColumnWithNothingCut)
{
    ProgramState::setProgramStarted(true);
    useUiLanguage(QString::fromLatin1(GetParam().language));
    showWindow(GetParam().size);
    openAbout();
    const QWidget *text = frameOf(page()->aboutTextView);
    ASSERT_TRUE(text);
    const auto *label = qobject_cast<const QLabel *>(static_cast<const TwinFrame *>(text)->elementWidget());
    ASSERT_TRUE(label);
    EXPECT_LE(label->width(), 550);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    // The text stands in the middle of the window, as the 550 wide column does.
    const int left = label->mapTo(&main->window(), QPoint()).x();
    const int right = main->window().width() - (left + label->width());
    EXPECT_NEAR(left, right, 40);

    // LEXORA_SCREENSHOT_DIR=folder keeps a picture of the window for a person to look at.
    if (const QString dir = qEnvironmentVariable("LEXORA_SCREENSHOT_DIR"); !dir.isEmpty())
        main->window().grab().save(QDir(dir).filePath(u"about-%1-%2x%3.png"_qs.arg(QLatin1String(GetParam().language))
                                                          .arg(GetParam().size.width())
                                                          .arg(GetParam().size.height())));
}

INSTANTIATE_TEST_SUITE_P(Windows, AboutPageLook,
                         ::testing::Values(LookCase{"hu", QSize(800, 600)}, LookCase{"hu", QSize(1920, 1080)},
                                           LookCase{"en", QSize(800, 600)}, LookCase{"en", QSize(1920, 1080)}),
                         [](const auto &info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
                         });

} // namespace
