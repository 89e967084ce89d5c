#include "uiutilandroid/ButtonWidget.h"

#include "uiutilandroid/Button.h"
#include "uiutilandroid/TwinFrame.h"
#include "util/MyColor.h"

#include <QHash>

namespace {

QRgb rgb(const QColor &c) { return c.rgba(); }

const QHash<QString, std::pair<QColor, QColor>> &namedStyles()
{
    static const QHash<QString, std::pair<QColor, QColor>> styles{
        {QStringLiteral("black"), {MyColor::MyGray1, MyColor::MyGray2}},
        {QStringLiteral("lightblue"), {MyColor::MyBlue4, MyColor::MyBlue3}},
        {QStringLiteral("blue"), {MyColor::MyBlue3, MyColor::MyBlue2}},
        {QStringLiteral("brown"), {MyColor::MyBrown1, MyColor::MyBrown2}},
        {QStringLiteral("cream"), {MyColor::MyCream3, MyColor::MyCream2}},
        {QStringLiteral("cyan"), {MyColor::MyCyan3, MyColor::MyCyan2}},
        {QStringLiteral("lightgray"), {MyColor::MyWhite2, MyColor::MyWhite1}},
        {QStringLiteral("gray"), {MyColor::MyGray5, MyColor::MyGray3}},
        {QStringLiteral("green"), {MyColor::MyGreen3, MyColor::MyGreen2}},
        {QStringLiteral("orange"), {MyColor::MyOrange3, MyColor::MyOrange2}},
        {QStringLiteral("purple"), {MyColor::MyPurple3, MyColor::MyPurple2}},
        {QStringLiteral("red"), {MyColor::MyRed3, MyColor::MyRed2}},
        {QStringLiteral("white"), {MyColor::MyWhite4, MyColor::MyWhite2}},
    };
    return styles;
}

RaisedButton::RowAlign rowAlignFor(const std::optional<QString> &gravity)
{
    const QString g = gravity.value_or(QStringLiteral("center|"));
    if (g.contains(u"left"))
        return RaisedButton::RowAlign::Start;
    if (g.contains(u"right"))
        return RaisedButton::RowAlign::End;
    if (g.contains(u"center"))
        return RaisedButton::RowAlign::Center;
    return RaisedButton::RowAlign::Start;
}

} // namespace

ButtonWidget::Style ButtonWidget::styleFor(const std::optional<QString> &name, std::optional<QRgb> backgroundColor)
{
    const QString key = name.value_or(QString()).toLower();
    if (key.isEmpty())
        return {backgroundColor, rgb(MyColor::MyWhite1), std::nullopt};
    if (key == u"flat")
        return {backgroundColor.value_or(rgb(MyColor::MyWhite4)), rgb(MyColor::MyGray3), 0.0};
    const auto found = namedStyles().constFind(key);
    if (found == namedStyles().cend())
        return {};
    return {rgb(found->first), rgb(found->second), std::nullopt};
}

ButtonWidget::ButtonWidget(WidgetState *state) : ViewWidgetAttributes(state, nullptr)
{
    ViewWidgetAttributes::gravity(QStringLiteral("center"));
}

ButtonWidget &ButtonWidget::button(Button &model)
{
    m_button = &model;
    setModel(&model);
    return *this;
}

ButtonWidget &ButtonWidget::text(QString text)
{
    m_text = std::move(text);
    return *this;
}

ButtonWidget &ButtonWidget::color(QRgb color)
{
    m_color = color;
    return *this;
}

ButtonWidget &ButtonWidget::fontSize(double size)
{
    m_fontSize = size;
    return *this;
}

ButtonWidget &ButtonWidget::fontWeight(QFont::Weight weight)
{
    m_fontWeight = weight;
    return *this;
}

ButtonWidget &ButtonWidget::buttonStyle(QString style)
{
    m_buttonStyle = std::move(style);
    return *this;
}

ButtonWidget &ButtonWidget::drawableLeft(ImageSource picture)
{
    m_drawableLeft = std::move(picture);
    return *this;
}

ButtonWidget &ButtonWidget::drawableSize(double size)
{
    m_drawableSize = size;
    return *this;
}

ButtonWidget &ButtonWidget::drawableTint(QRgb tint)
{
    m_drawableTint = tint;
    return *this;
}

ButtonWidget &ButtonWidget::isExpandingText(bool expanding)
{
    m_isExpandingText = expanding;
    return *this;
}

ButtonWidget &ButtonWidget::maxLines(int lines)
{
    m_maxLines = lines;
    return *this;
}

ButtonWidget &ButtonWidget::overflow(TextOverflow overflow)
{
    m_overflow = overflow;
    return *this;
}

ButtonWidget &ButtonWidget::gravity(QString gravity)
{
    if (gravity.contains(u"left"))
        m_captionAlign = Qt::AlignLeft;
    else if (gravity.contains(u"right"))
        m_captionAlign = Qt::AlignRight;
    else
        m_captionAlign = Qt::AlignHCenter;
    return ViewWidgetAttributes::gravity(std::move(gravity));
}

void ButtonWidget::construct()
{
    ViewWidget::construct();
    if (m_isExpandingText && getWidthConstraint() == View::WRAP_CONTENT) {
        attributes().layout_width = View::MATCH_PARENT;
        flags.needWidth = true;
    }
}

QString ButtonWidget::caption() const
{
    if (m_button && m_button->text)
        return *m_button->text;
    return m_text.value_or(QString());
}

bool ButtonWidget::isEnabled() const { return !m_button || m_button->enabled; }

RaisedButton::Look ButtonWidget::look() const
{
    const auto styleName = m_button && m_button->buttonStyle ? m_button->buttonStyle : m_buttonStyle;
    const Style style = styleFor(styleName, m_button ? m_button->backgroundColor : std::nullopt);
    RaisedButton::Look look;
    look.background = style.background;
    look.foreground = style.foreground;
    look.captionColor = m_color;
    if (style.elevation)
        look.elevation = *style.elevation;
    look.padding = getPaddingInsets({.defPaddingLeft = 15, .defPaddingRight = 15}).value_or(ChainPlan::Insets{});
    look.captionAlign = m_captionAlign;
    look.rowAlign = rowAlignFor(attributes().gravity);
    look.maxLines = m_maxLines;
    look.overflow = m_overflow.value_or(m_maxLines && *m_maxLines != 0 ? TextOverflow::Ellipsis : TextOverflow::Clip);
    if (m_drawableLeft) {
        const int side = int(m_drawableSize);
        const auto tint = m_drawableTint ? std::optional<QColor>(QColor::fromRgba(*m_drawableTint)) : std::nullopt;
        look.drawable = m_drawableLeft->render(QSize(side, side), true, tint);
    }
    return look;
}

ChainPlan ButtonWidget::build() const { return build_all({.withContainer = false, .withClickLayer = false}); }

void ButtonWidget::realiseElement(TwinFrame &frame, Reconciler &) const
{
    auto *button = frame.element<RaisedButton>();
    if (button->text() != caption())
        button->setText(caption());
    QFont font = frame.font();
    if (m_fontSize && *m_fontSize > 0)
        font.setPixelSize(int(*m_fontSize));
    if (m_fontWeight)
        font.setWeight(*m_fontWeight);
    if (button->font() != font)
        button->setFont(font);
    button->setLook(look());
    button->setEnabled(isEnabled());
    // The press of the last build runs: the button is kept, its handler is this build's.
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    if (View::Handler handler = clickHandler())
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [state = this->state(), handler] { state_setState(state, handler); });
    if (m_button)
        m_button->focusNode->attach(button);
}
