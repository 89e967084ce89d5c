#include "uiutilandroid/EditTextWidget.h"

#include "uiutilandroid/EditField.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyColor.h"
#include "util/MyUtil.h"

EditTextWidget::EditTextWidget(EditText &model, WidgetState *state)
    : ViewWidgetAttributes(state, &model), m_editText(model)
{
}

EditTextWidget &EditTextWidget::color(QRgb color)
{
    m_color = color;
    return *this;
}

EditTextWidget &EditTextWidget::fontSize(double size)
{
    m_fontSize = size;
    return *this;
}

EditTextWidget &EditTextWidget::fontWeight(QFont::Weight weight)
{
    m_fontWeight = weight;
    return *this;
}

EditTextWidget &EditTextWidget::hint(QString hint)
{
    m_hint = std::move(hint);
    return *this;
}

EditTextWidget &EditTextWidget::hintColor(QRgb color)
{
    m_hintColor = color;
    return *this;
}

EditTextWidget &EditTextWidget::isPassword(bool password)
{
    m_isPassword = password;
    return *this;
}

EditTextWidget &EditTextWidget::keyboardType(EditText::KeyboardType type)
{
    m_keyboardType = type;
    return *this;
}

EditTextWidget &EditTextWidget::enableSuggestions(bool suggestions)
{
    m_enableSuggestions = suggestions;
    return *this;
}

EditTextWidget &EditTextWidget::maxLines(int lines)
{
    m_maxLines = lines;
    return *this;
}

EditTextWidget &EditTextWidget::textAlign(Qt::Alignment align)
{
    m_textAlign = align;
    return *this;
}

EditTextWidget &EditTextWidget::gravity(QString gravity)
{
    if (gravity.contains(u"left"))
        m_textAlign = Qt::AlignLeft;
    else if (gravity.contains(u"right"))
        m_textAlign = Qt::AlignRight;
    else
        m_textAlign = Qt::AlignHCenter;
    return ViewWidgetAttributes::gravity(std::move(gravity));
}

std::optional<QRgb> EditTextWidget::textColor() const { return m_editText.textColor ? m_editText.textColor : m_color; }

std::optional<QString> EditTextWidget::effectiveHint() const { return m_editText.hint ? m_editText.hint : m_hint; }

QRgb EditTextWidget::effectiveHintColor() const
{
    if (const auto own = m_editText.hintColor ? m_editText.hintColor : m_hintColor)
        return *own;
    if (const auto text = textColor())
        return QRgb(MyColor::toBrightThird(*text)) | 0xFF000000u;
    return MyColor::MyWhite2.rgba();
}

bool EditTextWidget::suggestions() const
{
    return m_editText.enableSuggestions.value_or(m_enableSuggestions.value_or(!m_isPassword));
}

EditText::KeyboardType EditTextWidget::effectiveKeyboardType() const
{
    if (const auto type = m_editText.keyboardType ? m_editText.keyboardType : m_keyboardType)
        return *type;
    return m_maxLines == 1 ? EditText::KeyboardType::Text : EditText::KeyboardType::Multiline;
}

double EditTextWidget::effectiveFontSize() const
{
    return m_editText.textSize > 0 ? m_editText.textSize : m_fontSize.value_or(0);
}

ChainPlan EditTextWidget::build() const { return build_all({.withContainerBackgroundColor = false}); }

void EditTextWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *field = frame.element<EditField>();
    field->setLines(m_maxLines == 1, m_maxLines);
    QWidget *editor = field->editor();

    QFont font = frame.font();
    if (const double size = effectiveFontSize(); size > 0)
        font.setPixelSize(int(size));
    if (m_fontWeight)
        font.setWeight(*m_fontWeight);
    if (editor->font() != font)
        editor->setFont(font);
    QPalette palette = frame.palette();
    const auto color = textColor();
    if (color)
        palette.setColor(QPalette::Text, QColor::fromRgba(*color));
    palette.setColor(QPalette::PlaceholderText, QColor::fromRgba(effectiveHintColor()));
    palette.setColor(QPalette::Base, Qt::transparent);
    if (editor->palette() != palette)
        editor->setPalette(palette);
    QColor faint = color ? QColor::fromRgba(*color) : QColor(Qt::black);
    faint.setAlpha(0x0F);
    field->setClearColor(faint);
    field->setFill(m_editText.backgroundColor);

    Qt::InputMethodHints hints;
    if (!suggestions())
        hints |= Qt::ImhNoPredictiveText;
    if (m_isPassword)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    if (effectiveKeyboardType() == EditText::KeyboardType::Number)
        hints |= Qt::ImhFormattedNumbersOnly;
    if (effectiveKeyboardType() == EditText::KeyboardType::EmailAddress)
        hints |= Qt::ImhEmailCharactersOnly;
    editor->setInputMethodHints(hints);
    if (QLineEdit *line = field->lineEdit()) {
        line->setPlaceholderText(effectiveHint().value_or(QString()));
        line->setEchoMode(m_isPassword ? QLineEdit::Password : QLineEdit::Normal);
        line->setAlignment(m_textAlign | Qt::AlignVCenter);
    } else {
        field->textEdit()->setPlaceholderText(effectiveHint().value_or(QString()));
    }
    editor->setEnabled(m_editText.enabled);
    field->clearButton()->setEnabled(m_editText.enabled);

    EditText &model = m_editText;
    WidgetState *pageState = state();
    field->bind(
        model.controller,
        [&model] {
            if (model.onTextChangedListener)
                MyUtil::runReportingErrors(model.onTextChangedListener);
        },
        [&model, pageState] {
            if (model.onSubmitListener)
                state_setState(pageState, model.onSubmitListener);
        });
    model.focusNode->attach(editor);
    model.clearButtonFocusNode->attach(field->clearButton());
}
