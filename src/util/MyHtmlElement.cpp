#include "util/MyHtmlElement.h"

#include <array>

namespace {

bool isLineBlock(const QString &tag)
{
    static const std::array<QString, 9> blocks = {
        QStringLiteral("hr"), QStringLiteral("td"), QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("li")};
    return std::find(blocks.begin(), blocks.end(), tag) != blocks.end();
}

struct PlainReference {
    QLatin1StringView name;
    QChar character;
};

// The references the plain rendering decodes on its own (the scan may have left them in place).
constexpr std::array<PlainReference, 5> plainReferences = {{{QLatin1StringView("&nbsp;"), QChar(0xA0)},
                                                            {QLatin1StringView("&quot;"), QChar(u'"')},
                                                            {QLatin1StringView("&amp;"), QChar(u'&')},
                                                            {QLatin1StringView("&lt;"), QChar(u'<')},
                                                            {QLatin1StringView("&gt;"), QChar(u'>')}}};

// White space collapsed to single spaces, the five references decoded when a character follows.
QString plainText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    QChar previous;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].unicode() <= 32 ? QChar(u' ') : text[i];
        if (c == u' ' && i > 0 && previous == u' ')
            continue;
        previous = c;
        if (c == u'&') {
            const QStringView rest = QStringView(text).mid(i);
            const auto ref = std::find_if(plainReferences.begin(), plainReferences.end(), [&](const auto &r) {
                return rest.size() > r.name.size() && rest.startsWith(r.name);
            });
            if (ref != plainReferences.end()) {
                out += ref->character;
                i += ref->name.size() - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

MyHtmlElement::MyHtmlElement(const QString &t)
{
    if (!t.isEmpty()) {
        text = t;
        isText = true;
    } else {
        isStart = true;
    }
}

std::optional<MyHtmlElementAttribute> MyHtmlElement::getAttribute(const QString &name) const
{
    const QString wanted = name.toUpper();
    for (const MyHtmlElementAttribute &a : attr.elements())
        if (a.name.toUpper() == wanted)
            return a;
    return std::nullopt;
}

std::optional<QString> MyHtmlElement::getAttributeValue(const QString &name) const
{
    if (const auto a = getAttribute(name))
        return a->value;
    return std::nullopt;
}

QString MyHtmlElement::parseFillTextHtml(bool midLine) const
{
    if (isText)
        return plainText(text);
    if (tagName == u"br")
        return QStringLiteral("\n");
    if (tagName == u"p")
        return (!isStart || midLine) ? QStringLiteral("\n") : QString();
    return isLineBlock(tagName) ? QStringLiteral("\n") : QString();
}

QString MyHtmlElement::toString() const
{
    QString out;
    if (isStart)
        out += QStringLiteral("START TAG ");
    if (isEnd)
        out += QStringLiteral("END TAG ");
    if (isStart || isEnd)
        out += QStringLiteral("  ");
    if (isText)
        out += QStringLiteral("TEXT:*") + text + QStringLiteral("*  TEXTNONHTML:*") + textNonHtml + u'*';
    if (!tagName.isEmpty())
        out += QStringLiteral("  tagName:") + tagName;
    if (!attr.empty())
        out += QStringLiteral("  attr:") + attr.toString();
    return out;
}
