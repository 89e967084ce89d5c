#include "util/MyUtilString.h"

#include "util/MyHTMLParser.h"
#include "util/StringBuilder.h"

#include <algorithm>

namespace {

// The last position of c in text within [from, to], or -1. Bounded by the window, so cutting a long
// text into lines stays linear.
qsizetype lastIndexInWindow(const QString &text, QChar c, qsizetype from, qsizetype to)
{
    for (qsizetype i = to; i >= from; --i)
        if (text[i] == c)
            return i;
    return -1;
}

// Calls piece(start, length) for each line of at most lineWidth characters, cut at the last line
// feed or space of each window; the break character itself belongs to no line.
template <typename Piece> void forEachLine(const QString &text, Piece piece)
{
    constexpr qsizetype lineWidth = MyUtilString::lineWidth;
    const qsizetype n = text.size();
    qsizetype s = 0;
    while (s < n) {
        const qsizetype d = s + lineWidth;
        if (d >= n) {
            piece(s, n - s);
            break;
        }
        // A line feed at s itself does not count: the piece would be empty.
        qsizetype b = lastIndexInWindow(text, u'\n', s + 1, d);
        if (b < 0 && text[d] == u' ')
            b = d;
        if (b < 0)
            b = lastIndexInWindow(text, u' ', s, d - 1);
        if (b >= 0) {
            piece(s, b - s);
            s = b + 1;
        } else {
            piece(s, lineWidth);  // no usable break: cut hard, lose nothing
            s = d;
        }
    }
}

} // namespace

bool MyUtilString::isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F
        || u == 0x3000 || u == 0xFEFF;
}

QString MyUtilString::trim(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && isWhiteSpace(text[start]))
        ++start;
    while (end > start && isWhiteSpace(text[end - 1]))
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

QString MyUtilString::replaceAll(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty())
        return text;
    QString out = text;
    return out.replace(find, replacement);
}

std::optional<QString> MyUtilString::replaceAll(const std::optional<QString> &text, const QString &find,
                                                const QString &replacement)
{
    if (!text)
        return std::nullopt;
    return replaceAll(*text, find, replacement);
}

MyVector<QString> MyUtilString::lineTokenizeIntoVector(const QString &text)
{
    MyVector<QString> lines;
    forEachLine(text, [&](qsizetype start, qsizetype length) { lines.add(text.mid(start, length)); });
    return lines;
}

QString MyUtilString::lineTokenize(const QString &text)
{
    // Written straight into one buffer: a list of the pieces first would cost an allocation per
    // line, and on long texts those allocations come to dominate.
    QString out;
    out.reserve(text.size() + text.size() / lineWidth + 1);
    forEachLine(text, [&](qsizetype start, qsizetype length) {
        if (start > 0)  // every line after the first
            out += u'\n';
        out += QStringView(text).mid(start, length);
    });
    return out;
}

MyVector<QString> MyUtilString::tokenize(const QString &text, const QString &delimiters)
{
    MyVector<QString> pieces;
    if (text.isEmpty())
        return pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (delimiters.contains(text[i])) {
            pieces.add(text.mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.add(text.mid(start));
    return pieces;
}

const QString &MyUtilString::wordDelimiters()
{
    static const QString delimiters = QStringLiteral(" \r\n,;.!?'\"\u201E\u201D\u201C");
    return delimiters;
}

MyVector<QString> MyUtilString::tokenizeWithDelims(const QString &text)
{
    const QString &delimiters = wordDelimiters();
    MyVector<QString> items;
    QString word;
    for (const QChar c : text) {
        if (!delimiters.contains(c)) {
            word += c;
            continue;
        }
        if (!word.isEmpty()) {
            items.add(word);
            word.clear();
        }
        // A delimiter joins the run before it while that run is itself a part of the delimiter
        // string: CR LF stay together, ". " and " " do not.
        if (!items.empty() && delimiters.contains(items.peek()))
            items.elementAt(items.size() - 1) += c;
        else
            items.add(QString(c));
    }
    if (!word.isEmpty())
        items.add(word);
    return items;
}

MyVector<QString> MyUtilString::myTokenize(const QString &text)
{
    MyVector<QString> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\t') {
            fields.add(trim(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    if (start < text.size())
        fields.add(trim(text.mid(start)));
    return fields;
}

QString MyUtilString::left(const QString &text, qsizetype count) { return text.left(std::max<qsizetype>(count, 0)); }

std::optional<QString> MyUtilString::left(const std::optional<QString> &text, qsizetype count)
{
    if (!text)
        return std::nullopt;
    return left(*text, count);
}

QString MyUtilString::leftSB(const StringBuilder &builder, qsizetype count) { return left(builder.text(), count); }

QString MyUtilString::strZero(int64_t value, qsizetype width) { return strZeroForString(QString::number(value), width); }

QString MyUtilString::strZeroForString(const QString &text, qsizetype width)
{
    return text.size() >= width ? text : QString(width - text.size(), u'0') + text;
}

QString MyUtilString::replicate(qsizetype count) { return count > 0 ? QString(count, u'#') : QString(); }

bool MyUtilString::isNumberString(const QString &text) { return isConsistOf(text, QStringLiteral("0123456789")); }

bool MyUtilString::isConsistOf(const QString &text, const QString &characters)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [&](QChar c) { return characters.contains(c); });
}

bool MyUtilString::isContains(const QString &text, const QString &characters)
{
    return std::any_of(text.begin(), text.end(), [&](QChar c) { return characters.contains(c); });
}

qsizetype MyUtilString::indexOfSB(const StringBuilder &builder, const QString &find, qsizetype from)
{
    from = std::max<qsizetype>(from, 0);
    if (find.isEmpty() || from >= builder.length())
        return -1;
    return builder.indexOf(find, from);
}

StringBuilder &MyUtilString::replaceAllSB(StringBuilder &builder, const QString &find, const QString &replacement)
{
    // One pass over the old text: continuing after each inserted replacement in the new text is
    // the same as continuing after each match in the old one.
    qsizetype hit = indexOfSB(builder, find, 0);
    if (hit < 0)
        return builder;
    const QString &old = builder.text();
    QString out;
    qsizetype from = 0;
    while (hit >= 0) {
        out += QStringView(old).mid(from, hit - from);
        out += replacement;
        from = hit + find.size();
        hit = from < old.size() ? old.indexOf(find, from) : -1;
    }
    out += QStringView(old).mid(from);
    builder = StringBuilder(std::move(out));
    return builder;
}

bool MyUtilString::isHtml(const QString &text) { return text.contains(u'<'); }

QString MyUtilString::plainForMarkup(const QString &text)
{
    if (!text.contains(u'<') && !text.contains(u'&'))
        return text;
    return QStringLiteral("<span>") + text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</span>");
}

QString MyUtilString::htmlToPlain(const QString &html)
{
    MyHTMLParser parser;
    parser.plainText = true;
    parser.parse(html);
    QString plain;
    for (const MyHtmlElementPtr &token : parser.elements()->elements())
        plain += token->textNonHtml;
    return plain;
}

std::optional<QString> MyUtilString::htmlToPlain(const std::optional<QString> &html)
{
    if (!html)
        return std::nullopt;
    return htmlToPlain(*html);
}
