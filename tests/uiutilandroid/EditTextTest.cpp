// The text field: its text, cursor and focus across rebuilds, the clear button, and when its
// handlers run.

#include "PageFixture.h"
#include "UserInput.h"
#include "support/VirtualScheduler.h"
#include "uiutilandroid/EditField.h"
#include "uiutilandroid/EditText.h"
#include "uiutilandroid/EditTextWidget.h"
#include "uiutilandroid/LinearLayoutWidget.h"
#include "uiutilandroid/TextView.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyTimer.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct FieldPage {
    EditText field, other;
    TextView clock;
    int changes = 0, submits = 0, ticks = 0;
    int buildsSeenBySubmit = -1;
    ViewHost *host = nullptr;

    FieldPage()
    {
        field.onTextChangedListener = [this] { ++changes; };
        field.onSubmitListener = [this] {
            ++submits;
            buildsSeenBySubmit = host->buildCount();
        };
    }
    Twin build(WidgetState &s)
    {
        clock.setText(QString::number(ticks));
        return LinearLayoutWidget(&s).isColumn(true).layout_width(View::MATCH_PARENT).children(
            {TextViewWidget(&s).textView(clock), EditTextWidget(field, &s).maxLines(1).layout_width(View::MATCH_PARENT),
             EditTextWidget(other, &s).maxLines(1)});
    }
    EditField *element(PageFixture &page, size_t i)
    {
        return qobject_cast<EditField *>(page.child(i)->elementWidget());
    }
};

TEST(EditText, ANewFieldIsEmptyAndSetTextRunsTheChangeHandler)
{
    EditText field;
    int changes = 0;
    field.onTextChangedListener = [&] { ++changes; };
    EXPECT_EQ(field.getText(), QString());
    EXPECT_FALSE(field.hasFocus());
    field.setText(QStringLiteral("x"));
    field.setText(std::nullopt);
    EXPECT_EQ(field.getText(), QString());
    EXPECT_EQ(changes, 2);
}

TEST(EditTextField, TypingWhileATimerRebuildsThePageKeepsTextCursorAndFocus)
{
    VirtualScheduler &time = installVirtualScheduler();
    FieldPage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    model.host = page.host.get();
    MyTimer timer;
    timer.schedule([&] {
        ++model.ticks;
        page.host->setState();
    });
    model.field.requestFocus();
    page.settle();
    QLineEdit *line = model.element(page, 1)->lineEdit();
    ASSERT_TRUE(line->hasFocus());
    const int builds = page.host->buildCount();
    for (const QString &part : {QStringLiteral("wor"), QStringLiteral("d")}) {
        UserInput::type(page, line, part);
        time.advance(MyTimer::periodMs);
        page.settle();
    }
    UserInput::key(page, line, Qt::Key_Left);
    time.advance(MyTimer::periodMs);
    page.settle();
    UserInput::type(page, QApplication::focusWidget(), QStringLiteral("l"));
    time.advance(MyTimer::periodMs);
    page.settle();
    EXPECT_GE(page.host->buildCount(), builds + 3);
    EXPECT_EQ(model.clock.getText(), QStringLiteral("4"));
    EXPECT_EQ(model.field.getText(), QStringLiteral("worl" "d"));
    EXPECT_EQ(model.field.controller.cursor(), 4);
    EXPECT_TRUE(model.field.hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), model.element(page, 1)->lineEdit());
    EXPECT_EQ(model.changes, 5);  // one per key that changed the text
}

TEST(EditTextField, TheChangeHandlerRunsOutsideARebuildAndSubmitInsideOne)
{
    FieldPage model;
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    model.host = page.host.get();
    QLineEdit *line = model.element(page, 1)->lineEdit();
    line->setFocus();
    const int builds = page.host->buildCount();
    UserInput::type(page, line, QStringLiteral("ab"));
    EXPECT_EQ(model.changes, 2);
    EXPECT_EQ(page.host->buildCount(), builds);
    UserInput::key(page, line, Qt::Key_Return);
    EXPECT_EQ(model.submits, 1);
    EXPECT_EQ(model.buildsSeenBySubmit, builds);
    EXPECT_EQ(page.host->buildCount(), builds + 1);
}

TEST(EditTextField, TheClearButtonEmptiesTheFieldWithoutTheChangeHandlerAndTakesNoFocus)
{
    FieldPage model;
    model.field.controller.setText(QStringLiteral("old"));
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    EditField *field = model.element(page, 1);
    UserInput::tap(page, field->clearButton());
    EXPECT_EQ(model.field.getText(), QString());
    EXPECT_EQ(field->lineEdit()->text(), QString());
    EXPECT_EQ(model.changes, 0);
    field->lineEdit()->setFocus();
    UserInput::key(page, field->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), model.element(page, 2)->lineEdit());
}

TEST(EditTextField, AFieldThatIsNotFocusableTakesNeitherFocusNorInput)
{
    FieldPage model;
    model.field.setText(QStringLiteral("fixed"));
    model.field.setFocusable(false);
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    QLineEdit *line = model.element(page, 1)->lineEdit();
    UserInput::tap(page, line);
    UserInput::type(page, line, QStringLiteral("x"));
    EXPECT_FALSE(model.field.hasFocus());
    EXPECT_EQ(model.field.getText(), QStringLiteral("fixed"));
    EXPECT_EQ(line->text(), QStringLiteral("fixed"));
}

TEST(EditTextField, AFocusListenerRegisteredAtEveryLoadRunsOncePerChange)
{
    FieldPage model;
    int first = 0, second = 0;
    for (int load = 0; load < 3; ++load)
        model.field.setOnFocusChangeListener([&first] { ++first; });
    model.field.setOnFocusChangeListener([&second] { ++second; });
    PageFixture page([&model](WidgetState &s) { return model.build(s); });
    model.field.requestFocus();
    page.settle();
    model.other.requestFocus();
    page.settle();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
}

TEST(EditTextWidget, HintSuggestionsKeyboardAndSizeFollowModelThenAttributes)
{
    EditText model;
    model.hint = QStringLiteral("Search");
    EXPECT_EQ(EditTextWidget(model, nullptr).effectiveHintColor(), 0xFFDDDDDDu);
    EXPECT_EQ(EditTextWidget(model, nullptr).color(0xFF555555).effectiveHintColor(), 0xFFAFAFAFu)
        << "a dark text colour gives a hint lifted into the bright third";
    EXPECT_FALSE(EditTextWidget(model, nullptr).isPassword(true).suggestions());
    EXPECT_TRUE(EditTextWidget(model, nullptr).isPassword(true).enableSuggestions(true).suggestions());
    EXPECT_EQ(EditTextWidget(model, nullptr).maxLines(1).effectiveKeyboardType(), EditText::KeyboardType::Text);
    EXPECT_EQ(EditTextWidget(model, nullptr).maxLines(6).effectiveKeyboardType(), EditText::KeyboardType::Multiline);
    EXPECT_EQ(EditTextWidget(model, nullptr).effectiveKeyboardType(), EditText::KeyboardType::Multiline);
    EXPECT_EQ(EditTextWidget(model, nullptr).fontSize(18).effectiveFontSize(), 18);
    model.setTextSize(16);
    EXPECT_EQ(EditTextWidget(model, nullptr).fontSize(18).effectiveFontSize(), 16);
    EXPECT_EQ(EditTextWidget(model, nullptr).gravity(QStringLiteral("center_horizontal")).alignment(), Qt::AlignHCenter);
    EXPECT_EQ(EditTextWidget(model, nullptr).gravity(QStringLiteral("right")).alignment(), Qt::AlignRight);
}

} // namespace
