// The editor's word rows under a desktop mouse: the wheel over a row scrolls the list with its
// scroll bar, and a right click anywhere on a row opens the menu a long press opens.

#include "EditorFixture.h"

#include "edit/MyCategoryEditItemLayout.h"
#include "support/AlertDriver.h"
#include "uiutilandroid/LazyRowArea.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {
class EditorRowsMouse : public EditorFixture {
protected:
    void openLongList()
    {
        Words words;
        for (int i = 0; i < 30; ++i)
            words.append({u"word%1"_qs.arg(i), u"szó%1"_qs.arg(i)});
        storeList(u"CODE0_1"_qs, u"Many"_qs, words);
        openEditor(u"CODE0_1"_qs);
        list = main->window().findChild<LazyRowArea *>();
        ASSERT_TRUE(list);
    }
    LazyRowArea *list = nullptr;
};

TEST_F(EditorRowsMouse, TheWheelOverARowsFieldScrollsTheListAndItsBar)
{
    openLongList();
    QLineEdit *field = fieldOf(shownRow(1)->enSearchWordEditText);
    ASSERT_TRUE(field);
    ASSERT_EQ(list->verticalScrollBar()->value(), 0);
    UserInput::scroll(field, 3);
    pass();
    EXPECT_GT(list->verticalScrollBar()->value(), 0) << "the wheel over a field scrolls the list";
}

TEST_F(EditorRowsMouse, ARightClickOnTheRowOrItsFlagOpensTheRowMenu)
{
    openLongList();
    for (QWidget *target : {frameOf(shownRow(0)->outerLayout), frameOf(shownRow(0)->enSearchWordFlagImageButton)}) {
        ASSERT_TRUE(target);
        ASSERT_TRUE(AlertDriver::openAlerts().isEmpty());
        UserInput::rightClick(target);
        pass();
        ASSERT_FALSE(AlertDriver::openAlerts().isEmpty()) << "no row menu";
        AlertDriver::press(AlertDriver::top(), MyUtil::fordit2(u"Cancel"_qs));
        pass();
    }
}

} // namespace
