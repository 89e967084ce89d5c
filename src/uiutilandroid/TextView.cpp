#include "uiutilandroid/TextView.h"

#include "search/MySearchSubPanel.h"
#include "uiutilandroid/TextViewWidget.h"
#include "util/MyException.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

void TextView::setText(const std::optional<QString> &value)
{
    text = value.value_or(QString());
    textSpanned.reset();
}

void TextView::setTextSpanned(MyTextSpan span)
{
    textSpanned = std::move(span);
    text.reset();
}

std::optional<QString> TextView::getText() const
{
    if (text)
        return text;
    if (textSpanned)
        return textSpanned->toPlainText();
    return std::nullopt;
}

QString TextView::getTextAtCursor1() const { return getTextAtCursor(MySearchSubPanel::initSearchDelimsStr()); }

QString TextView::getTextAtCursor(const QString &delimiters) const
{
    MyReturnInteger first, last;
    return getTextAtCursor2(delimiters, first, last);
}

QString TextView::getTextAtCursor2(const QString &delimiters, MyReturnInteger &first, MyReturnInteger &last) const
{
    first.value = -1;
    last.value = -1;
    const std::optional<QString> shown = getText();
    if (!shown)
        throw MyStateError(QStringLiteral("The text view has no text to look up"));
    const QString &t = *shown;
    if (t.isEmpty())
        return QString();
    const bool digitWord = isAsciiDigit(t.front());
    const auto endsWord = [&](QChar c) {
        if (delimiters.contains(c) || c == u'\n' || c == u'\r' || c == u'\t')
            return true;
        return digitWord != isAsciiDigit(c);
    };
    qsizetype end = 0;
    while (end < t.size() && !endsWord(t.at(end)))
        ++end;
    first.value = endsWord(t.front()) ? 1 : 0;
    last.value = end - 1;
    return first.value > last.value ? QString() : t.mid(first.value, last.value - first.value + 1);
}

Twin TextView::buildCustomWidget(WidgetState *state) { return TextViewWidget(state).textView(*this); }
