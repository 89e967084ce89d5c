// The About page as a person uses it in the main window: the chooser, the delete button, the back
// arrow and Escape, all pressed through the window.

#include "dialogs/MyAboutDialog.h"
#include "navigationdrawer/ShellFixture.h"
#include "prgutil/AppUIUtil.h"
#include "prgutil/MyDbUtil.h"
#include "stackpanel/MyNavigator.h"
#include "support/AlertDriver.h"
#include "support/TableFileFixture.h"
#include "uiutilandroid/DropDownElement.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutPageWindow : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        folder = MyDbUtil::getDatabasePath();
        QDir().mkpath(folder);
        main->window().resize(800, 600);
        main->window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main->window()));
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            scheduler.runDue();
            QApplication::processEvents();
        }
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
    void click(QWidget *target)
    {
        QTest::mouseClick(main->window().windowHandle(), Qt::LeftButton, {},
                          target->mapTo(&main->window(), target->rect().center()));
        settle();
    }
    QWidget *visibleLabel(const QString &text) const
    {
        for (QLabel *label : main->window().findChildren<QLabel *>())
            if (label->text() == text && label->isVisible())
                return label;
        return nullptr;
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

    chooser()->setFocus();
    QTest::keyClick(chooser(), Qt::Key_Down);
    settle();
    EXPECT_EQ(page()->chosenCode(), u"B1"_qs);
    EXPECT_TRUE(page()->getLicenseText().contains(u"<b>B1</b>"_qs));
    ASSERT_TRUE(deleteButtonShown());

    click(deleteButton());
    AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Yes"_qs));
    settle();
    EXPECT_FALSE(QFile::exists(folder + u"/B1.wl"_qs));
    EXPECT_TRUE(QFile::exists(folder + u"/B10.wl"_qs));
    EXPECT_EQ(page()->chosenCode(), MyAboutDialog::PROGRAM_CODE);
    EXPECT_EQ(chooser()->count(), 2);
    EXPECT_FALSE(deleteButtonShown());
}

TEST_F(AboutPageWindow, TheBackArrowClosesThePage)
{
    openAbout();
    QWidget *arrow = visibleLabel(u"\u2190"_qs);
    ASSERT_TRUE(arrow) << "the About page shows the back arrow in its bar";
    click(arrow);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
    EXPECT_EQ(page(), nullptr);
}

TEST_F(AboutPageWindow, EscapeClosesThePage)
{
    openAbout();
    QTest::keyClick(&main->window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

TEST_F(AboutPageWindow, TheOkButtonClosesThePage)
{
    openAbout();
    QWidget *ok = frameOf(page()->okButton);
    ASSERT_TRUE(ok);
    click(ok);
    EXPECT_EQ(main->navigator().pageRoutes().size(), 1u);
}

} // namespace
