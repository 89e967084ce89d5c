#include "sync/ImportRow.h"

#include "util/MyException.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtilBase64.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

bool ImportRow::importRecord(const QString &base64)
{
    MyHTMLParser parser;
    parser.parse(MyUtilBase64::officialBase64ToString(base64));
    const auto &tokens = parser.elements()->elements();
    bool found = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const MyHtmlElement &token = *tokens[i];
        if (!token.isStart)
            continue;
        if (token.tagName == u"c") {
            columnV << token.getAttributeValue(u"n"_s).value_or(QString());
            sqlValueV << elementText(tokens, i);
        } else if (token.tagName == u"short_table") {
            short_table = elementText(tokens, i);
        } else if (token.tagName == u"unique") {
            unique = elementText(tokens, i);
        } else {
            continue;
        }
        found = true;
    }
    return found;
}

QString ImportRow::elementText(const std::vector<MyHtmlElementPtr> &tokens, size_t start)
{
    QString text;
    for (size_t i = start + 1; i < tokens.size() && tokens[i]->isText; ++i)
        text += tokens[i]->text;
    return text;
}

Value ImportRow::parseSqlLiteral(const QString &literal)
{
    static const QRegularExpression integer(u"^[-+]?[0-9]+$"_s);
    static const QRegularExpression real(u"^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"_s);
    static const QRegularExpression bytes(u"^[xX]'((?:[0-9A-Fa-f]{2})*)'$"_s);
    if (literal == u"null"_s)
        return Value();
    bool fits = false;
    if (const qlonglong number = literal.toLongLong(&fits); fits && integer.match(literal).hasMatch())
        return Value(int64_t(number));
    if (real.match(literal).hasMatch())
        return Value(literal.toDouble());
    if (literal.size() >= 2 && literal.startsWith(u'\'') && literal.endsWith(u'\'')) {
        QString inner = literal.mid(1, literal.size() - 2);
        // Every quote inside comes doubled; a single one would end the literal early.
        if (!QString(inner).remove(u"''"_s).contains(u'\''))
            return Value(inner.replace(u"''"_s, u"'"_s));
    }
    if (const auto match = bytes.match(literal); match.hasMatch())
        return Value(QByteArray::fromHex(match.captured(1).toLatin1()));
    throw MyFormatError(u"ERROR: not an SQL value in imported row: "_s + literal.left(40));
}
