// Check boxes and radio groups: model rules, seeding, and real taps.

#include "PageFixture.h"
#include "UserInput.h"
#include "uiutilandroid/CheckBox.h"
#include "uiutilandroid/CheckBoxWidget.h"
#include "uiutilandroid/ChoiceRow.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/RadioButton.h"
#include "uiutilandroid/RadioButtonWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

TEST(CheckBox, PerformClickTurnsTheStateOverAndRunsTheChangeHandler)
{
    CheckBox box;
    int changes = 0;
    box.setOnCheckedChangeListener([&] { ++changes; });
    EXPECT_FALSE(box.isChecked());
    box.performClick();
    EXPECT_TRUE(box.isChecked());
    box.performClick();
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(changes, 2);
}

struct RadioGroup : ::testing::Test {
    RadioButton a, b, c;
    void SetUp() override { RadioButton::setGroup({&a, &b, &c}); }
};

TEST_F(RadioGroup, ValueMovesWithCheckedAndSetGroupCurValue)
{
    EXPECT_EQ(a.value, 1);
    EXPECT_EQ(c.value, 3);
    EXPECT_EQ(a.getGroupCurValue(), -1);
    b.setChecked(true);
    EXPECT_EQ(c.getGroupCurValue(), 2);
    EXPECT_FALSE(a.isChecked());
    c.setChecked(true);
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(a.getGroupCurValue(), 3);
    c.setChecked(false);
    EXPECT_EQ(a.getGroupCurValue(), -1);
    EXPECT_FALSE(a.isChecked() || b.isChecked());
    a.setGroupCurValue(2);
    EXPECT_EQ(a.getGroupCurValue(), 2);
    a.setGroupCurValue(5);
    EXPECT_EQ(a.getGroupCurValue(), -1);
    // Checked by direct changes: the first in group order counts.
    a.checked = true;
    c.checked = true;
    EXPECT_EQ(b.getGroupCurValue(), 1);
}

TEST_F(RadioGroup, ARadioButtonNeverTakesAnUnsetState)
{
    EXPECT_THROW(a.setChecked(std::nullopt), MyStateError);
    CheckBox &asBox = b;
    asBox.setChecked(true);  // the radio's own rule runs
    EXPECT_EQ(a.getGroupCurValue(), 2);
}

struct ChoicePage {
    CheckBox box;
    RadioButton first, second;
    int boxChanges = 0, radioChanges = 0;
    bool seedBox = true;

    ChoicePage()
    {
        RadioButton::setGroup({&first, &second});
        box.setText(QStringLiteral("Sound"));
        box.onCheckedChangeListener = [this] { ++boxChanges; };
        first.onCheckedChangeListener = [this] { ++radioChanges; };
        second.onClickListener = [this] { ++radioChanges; };  // the fallback handler
    }
    Twin build(WidgetState &s)
    {
        return LinearLayoutWidget(&s).isColumn(true).layout_width(300).children(
            {CheckBoxWidget(box, &s).checked(seedBox), RadioButtonWidget(first, &s).text(QStringLiteral("One")).checked(true),
             RadioButtonWidget(second, &s).text(QStringLiteral("Two"))});
    }
    ChoiceRow *row(PageFixture &page, size_t i) { return qobject_cast<ChoiceRow *>(page.child(i)->elementWidget()); }
};

TEST(Choices, TheCheckedAttributeSeedsOnlyAnUnsetModel)
{
    ChoicePage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    EXPECT_TRUE(model.box.isChecked());
    EXPECT_EQ(model.first.getGroupCurValue(), 1);
    UserInput::tap(page, model.row(page, 0));
    EXPECT_FALSE(model.box.isChecked());
    EXPECT_EQ(model.boxChanges, 1);
    page.host->rebuild();
    EXPECT_FALSE(model.box.isChecked());
    EXPECT_FALSE(model.row(page, 0)->content().selected);
    model.box.setChecked(std::nullopt);
    page.host->rebuild();
    EXPECT_TRUE(model.box.isChecked());
}

TEST(Choices, TappingARadioRowMovesTheGroupAndTheChosenRowDoesNothing)
{
    ChoicePage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    const int builds = page.host->buildCount();
    UserInput::tap(page, model.row(page, 1));
    EXPECT_EQ(model.radioChanges, 0);
    EXPECT_EQ(page.host->buildCount(), builds);
    UserInput::tap(page, model.row(page, 2));
    EXPECT_EQ(model.first.getGroupCurValue(), 2);
    EXPECT_EQ(model.radioChanges, 1);
    EXPECT_TRUE(model.row(page, 2)->content().selected);
    EXPECT_FALSE(model.row(page, 1)->content().selected);
    UserInput::key(page, model.row(page, 1), Qt::Key_Space);
    EXPECT_EQ(model.first.getGroupCurValue(), 1);
}

TEST(Choices, DisabledControlsReactToNoTap)
{
    ChoicePage model;
    model.box.enabled = false;
    model.second.enabled = false;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    UserInput::tap(page, model.row(page, 0));
    UserInput::tap(page, model.row(page, 2));
    EXPECT_TRUE(model.box.isChecked());
    EXPECT_EQ(model.first.getGroupCurValue(), 1);
    EXPECT_EQ(model.boxChanges + model.radioChanges, 0);
}

TEST(ChoiceRow, BoxAndMarkColoursFollowTheGivenColour)
{
    const QRgb dark = 0xFF333333;
    EXPECT_EQ(ChoiceRow::fillColor(dark, true), dark);
    EXPECT_EQ(ChoiceRow::fillColor(dark, false), 0xFF151515u) << "thirty darker";
    EXPECT_EQ(ChoiceRow::checkMarkColor(dark), 0xFFABABABu) << "lifted by thirties into the bright third";
    EXPECT_EQ(ChoiceRow::checkMarkColor(0xFFEEEEEE), 0xFF3A3A3Au) << "lowered by thirties into the dark third";
    EXPECT_FALSE(ChoiceRow::fillColor(std::nullopt, true));
}

// The row keeps its label's measures; a new text or font is measured anew.
TEST(ChoiceRow, HintsFollowANewTextAndANewFont)
{
    const auto hints = [](const ChoiceRow &row) {
        return std::tuple(row.sizeHint().width(), row.heightForWidth(120), row.heightForWidth(600));
    };
    const auto fresh = [](const QString &text, int pixelSize) {
        auto row = std::make_unique<ChoiceRow>();
        row->setContent({.fontSize = pixelSize});
        row->setText(text);
        return row;
    };
    const QString longText = QStringLiteral("A label long enough to wrap onto a few lines at a narrow width");
    ChoiceRow row;
    row.setContent({.fontSize = 16});
    row.setText(QStringLiteral("Short"));
    EXPECT_EQ(hints(row), hints(*fresh(QStringLiteral("Short"), 16)));
    row.setText(longText);
    EXPECT_EQ(hints(row), hints(*fresh(longText, 16)));
    EXPECT_GT(row.heightForWidth(120), row.heightForWidth(600));
    row.setContent({.fontSize = 24});
    EXPECT_EQ(hints(row), hints(*fresh(longText, 24)));
}

TEST(ChoiceWidget, PaddingIsAppliedInsideTheRowAndAgainByTheChain)
{
    CheckBox box;
    box.paddingTop = 6;
    CheckBoxWidget twin(box, nullptr);
    twin.prepare();
    EXPECT_EQ(twin.build().container->padding->top, 6);
    EXPECT_EQ(twin.getWidthConstraint(), View::MATCH_PARENT);
    EXPECT_EQ(CheckBoxWidget(box, nullptr).layout_width(120).getWidthConstraint(), 120);
}

} // namespace
