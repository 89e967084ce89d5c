// The combo box: items, selection by code and by position, entries and the user's choice.

#include "PageFixture.h"
#include "UserInput.h"
#include "uiutilandroid/ComboBox.h"
#include "uiutilandroid/ComboBoxWidget.h"
#include "uiutilandroid/DropDownElement.h"
#include "uiutilandroid/LinearLayoutWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboBox, SelectsByCodeAndKeepsTheSelectionForAMissingCode)
{
    ComboBox combo;
    EXPECT_TRUE(combo.getSelectedItemCode().isNull());
    combo.setSelection(0);
    EXPECT_TRUE(combo.getSelectedItemCode().isNull());
    for (const char16_t *code : {u"0", u"5", u"10"})
        combo.addItem(Value(code), QStringLiteral("text ") + QString::fromUtf16(code));
    combo.setSelectedItem(Value(u"10"));
    EXPECT_EQ(combo.selectedPosition(), 2);
    combo.setSelectedItem(Value(u"7"));
    EXPECT_EQ(combo.selectedPosition(), 2);
    EXPECT_EQ(combo.getArrayAdapterCodePosition(Value(u"7")), -1);
    combo.setSelectedIndex(0);
    EXPECT_EQ(combo.getSelectedItemCode(), Value(u"0"));
}

TEST(ComboBox, AValueWithoutTextIsItsOwnCodeAndShowsItsTextForm)
{
    ComboBox combo;
    combo.addItem(Value(42));
    EXPECT_EQ(combo.items.get(0)->text, QStringLiteral("42"));
    EXPECT_EQ(combo.getArrayAdapterCodePosition(Value(42)), 0);
    EXPECT_EQ(combo.getArrayAdapterCodePosition(Value(u"42")), -1);
    const auto own = std::make_shared<MyCodeString>(Value(u"x"), std::nullopt);
    combo.addItem(Value(own));
    EXPECT_EQ(combo.items.get(1), own);
    EXPECT_EQ(combo.getArrayAdapterCodePosition(Value(own)), 1);
    EXPECT_EQ(ComboBoxWidget(combo, nullptr).entryTexts(), (QStringList{QStringLiteral("42"), QStringLiteral("<null>")}));
}

TEST(ComboBox, RemovingTheSelectedItemOrAllItemsClearsTheSelection)
{
    ComboBox combo;
    combo.addItem(Value(u"a"), QStringLiteral("A"));
    combo.addItem(Value(u"b"), QStringLiteral("B"));
    combo.setSelection(1);
    combo.remove(combo.items.get(0));
    EXPECT_EQ(combo.getSelectedItemCode(), Value(u"b"));
    combo.remove(combo.items.get(0));
    EXPECT_TRUE(combo.getSelectedItemCode().isNull());
    combo.addItem(Value(u"c"), QStringLiteral("C"));
    combo.setSelection(0);
    combo.clearItems();
    EXPECT_TRUE(combo.getSelectedItemCode().isNull());
}

struct ComboPage {
    ComboBox combo;
    int choices = 0;
    ComboPage()
    {
        combo.addItem(Value(u"same"), QStringLiteral("First"));
        combo.addItem(Value(u"same"), QStringLiteral("Second"));
        combo.addItem(std::make_shared<MyCodeString>(Value(u"other"), std::nullopt));
        combo.setSelectedItem(Value(u"same"));
        combo.onItemSelectedListener = [this] { ++choices; };
    }
    Twin build(WidgetState &s) { return LinearLayoutWidget(&s).isColumn(true).children({ComboBoxWidget(combo, &s)}); }
};

TEST(ComboBoxWidget, TheUsersChoiceSelectsByPositionAndRunsTheHandlerOnce)
{
    ComboPage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    auto *element = qobject_cast<DropDownElement *>(page.child(0)->elementWidget());
    ASSERT_TRUE(element);
    QComboBox *combo = element->comboBox();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("<null>"));
    UserInput::key(page, combo, Qt::Key_Down);
    EXPECT_EQ(model.combo.selectedPosition(), 1);  // the second of two equal codes
    EXPECT_EQ(model.choices, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    model.combo.setSelectedItem(Value(u"other"));
    page.host->rebuild();
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(model.choices, 1);
}

TEST(ComboBoxWidget, ADisabledComboBoxDoesNotOpen)
{
    ComboPage model;
    model.combo.enabled = false;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    QComboBox *combo = qobject_cast<DropDownElement *>(page.child(0)->elementWidget())->comboBox();
    UserInput::tap(page, combo);
    UserInput::key(page, combo, Qt::Key_Down);
    EXPECT_EQ(model.choices, 0);
    EXPECT_EQ(model.combo.selectedPosition(), 0);
}

// The box takes its font size, and its width follows entries that change after it was shown.
TEST(ComboBoxWidget, TheBoxTakesItsFontSizeAndFollowsNewEntries)
{
    ComboBox model;
    model.addItem(Value(u"a"), QStringLiteral("A"));
    PageFixture page([&model](WidgetState &s) {
        return LinearLayoutWidget(&s).isColumn(true).children({ComboBoxWidget(model, &s).fontSize(21)});
    });
    QComboBox *combo = qobject_cast<DropDownElement *>(page.child(0)->elementWidget())->comboBox();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->font().pixelSize(), 21);
    const int narrow = combo->width();

    model.clearItems();
    model.addItem(Value(u"b"), QStringLiteral("A much longer entry than the first"));
    model.setSelection(0);
    page.host->setState();
    for (int i = 0; i < 3; ++i)  // the new width climbs one layout level per pass
        page.settle();
    EXPECT_EQ(combo->currentText(), QStringLiteral("A much longer entry than the first"));
    EXPECT_GT(combo->width(), narrow + combo->fontMetrics().horizontalAdvance(QStringLiteral("much longer entry")));
}

} // namespace
