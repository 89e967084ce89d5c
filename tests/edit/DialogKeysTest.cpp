// A dialog page on the desktop: Tab walks its fields past the flag buttons, Enter presses its
// default button and Escape its cancel button.

#include "EditorFixture.h"

#include "edit/MyCategoryEditItemLayout.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

using Table = MyCategoryEditDataStore;

class DialogKeys : public EditorFixture {
protected:
    void openNewRow()
    {
        storeList(u"CODE0_1"_qs, u"Fruit"_qs, {});
        page = openEditor(u"CODE0_1"_qs);
        tap(frameOf(editor()->addRowButton));
        pass();
        ASSERT_TRUE(dialog());
    }
    void key(QWidget *target, Qt::Key k)
    {
        UserInput::key(target, k);
        pass();
    }
    std::shared_ptr<MyCategoryEditSubPanel> page;
};

TEST_F(DialogKeys, TabGoesToTheMeaningFieldAndEnterPressesOk)
{
    openNewRow();
    const auto card = dialog()->card();
    QLineEdit *english = fieldOf(card->enSearchWordEditText);
    ASSERT_TRUE(english);
    UserInput::tap(english);
    UserInput::type(english, u"pear"_qs);
    key(english, Qt::Key_Tab);
    QLineEdit *meaning = fieldOf(card->huSearchWordEditText);
    ASSERT_TRUE(meaning);
    EXPECT_EQ(QApplication::focusWidget(), meaning) << "past the flag button";
    UserInput::type(meaning, u"körte"_qs);
    settle();
    key(meaning, Qt::Key_Return);
    EXPECT_FALSE(dialog()) << "Enter pressed Ok";
    ASSERT_EQ(page->categoryDS->getRowCount(), 3);
    EXPECT_EQ(page->categoryDS->text(2, Table::WORD1), u"pear"_qs);
    EXPECT_EQ(page->categoryDS->text(2, Table::WORD2), u"körte"_qs);
}

TEST_F(DialogKeys, EscapePressesCancel)
{
    openNewRow();
    QLineEdit *english = fieldOf(dialog()->card()->enSearchWordEditText);
    ASSERT_TRUE(english);
    UserInput::type(english, u"pear"_qs);
    key(english, Qt::Key_Escape);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(page->categoryDS->getRowCount(), 2) << "no row from a cancelled dialog";
}

} // namespace
