#include "util/TableFileDescription.h"

#include "util/MyException.h"

#include <QStringList>

namespace {

using F = MyDataStoreFileFormat;
using Field = TableFileWriter::Field;

const char *const HELP = R"(A description holds one statement per line; "#" starts a comment.

  table                         starts a table; the statements below belong to the last one
  columns NAME...               column names (words or "quoted texts"); they fill every
                                attribute record that is not given
  attribute K FIELD...          attribute record K (1 to 12) as given, one field per column
  column-count N                the column count of the settings (default: the number of names)
  integer-code byte|short|int|long
                                the code of the integer settings and of the property count
  entry-size N                  bytes per pointer entry (default 9)
  property KEY FIELD            a property; KEY is a word or a "quoted text"
  row FIELD...                  one row, one field per column
  order I...                    order of the row records in the data area (0-based row numbers)

A FIELD is one of:
  null  inmemory  true  false
  42                            an integer: 32-bit when it fits, else 64-bit
  "text"                        8-bit when every character fits a byte, else 16-bit
  byte:N  short:N  int:N  long:N  float:X  double:X  date:MILLISECONDS
  str:"..."  strlong:"..."  ustr:"..."  ustrlong:"..."
  ustrodd:"..."                 a 16-bit text followed by one stray byte
  bytes:HEX  shorts:N,N,...  ints:N,N,...
  list:( FIELD... )             a text list (its fields should be texts or null)
  sqldate:HEX  time:HEX         8 payload bytes, skipped by the reader
  timestamp:HEX  bigint:HEX  bigdecimal:HEX  serial:HEX
                                payload bytes with their length, skipped by the reader
  raw:CODE:HEX                  any code byte (hex) followed by raw bytes (hex)
Quoted texts know the escapes \" \\ \n \t and \uXXXX.

Example:
  table
  property DATASTORE_TYPE "ENGLISHWORD"
  columns WORD_CODE US_WORD
  row "100" "apple"
  row "101" ustr:"pear"
  order 1 0
)";

struct Token {
    enum Kind { Word, Quoted, Open, Close } kind;
    QString text;
};

class Parser {
public:
    Parser(const QString &line, int number) : m_line(line), m_number(number) { tokenize(); }

    bool atEnd() const { return m_pos >= m_tokens.size(); }
    const Token &next()
    {
        if (atEnd())
            fail(QStringLiteral("something is missing at the end"));
        return m_tokens.at(m_pos++);
    }
    QString word()
    {
        const Token &t = next();
        if (t.kind != Token::Word && t.kind != Token::Quoted)
            fail(QStringLiteral("a name is expected"));
        return t.text;
    }
    int64_t number()
    {
        const Token &t = next();
        return toInteger(t.text);
    }
    Field field()
    {
        const Token &t = next();
        if (t.kind == Token::Quoted)
            return Field::text(t.text);
        if (t.kind != Token::Word)
            fail(QStringLiteral("a field is expected"));
        return wordField(t.text);
    }
    QList<Field> fieldsToEnd()
    {
        QList<Field> fields;
        while (!atEnd())
            fields.append(field());
        return fields;
    }
    [[noreturn]] void fail(const QString &what) const
    {
        throw MyFormatError(QStringLiteral("Line %1: %2: %3").arg(m_number).arg(what, m_line.trimmed()));
    }

private:
    void tokenize();
    QString quoted(qsizetype &i);
    Field wordField(const QString &word);
    Field typedField(const QString &kind, const QString &value);
    QString quotedValue()
    {
        const Token &t = next();
        if (t.kind != Token::Quoted)
            fail(QStringLiteral("a quoted text is expected"));
        return t.text;
    }
    int64_t toInteger(const QString &text) const
    {
        bool ok = false;
        const int64_t v = text.toLongLong(&ok);
        if (!ok)
            fail(QStringLiteral("not an integer: ") + text);
        return v;
    }
    double toReal(const QString &text) const
    {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok)
            fail(QStringLiteral("not a number: ") + text);
        return v;
    }
    QByteArray hex(const QString &text) const
    {
        const QByteArray digits = text.toLatin1();
        const QByteArray bytes = QByteArray::fromHex(digits);
        if (bytes.size() * 2 != digits.size())
            fail(QStringLiteral("not hexadecimal bytes: ") + text);
        return bytes;
    }
    QList<int64_t> integers(const QString &text) const
    {
        QList<int64_t> values;
        if (!text.isEmpty())
            for (const QString &part : text.split(u','))
                values.append(toInteger(part));
        return values;
    }

    QString m_line;
    int m_number;
    QList<Token> m_tokens;
    qsizetype m_pos = 0;
};

void Parser::tokenize()
{
    qsizetype i = 0;
    const qsizetype n = m_line.size();
    while (i < n) {
        const QChar c = m_line.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'#') {
            break;
        } else if (c == u'"') {
            m_tokens.append(Token{Token::Quoted, quoted(i)});
        } else if (c == u'(' || c == u')') {
            m_tokens.append(Token{c == u'(' ? Token::Open : Token::Close, QString(c)});
            ++i;
        } else {
            // A word runs to white space or a bracket; "kind:" before a quote or "(" ends it too.
            QString word;
            while (i < n && !m_line.at(i).isSpace() && m_line.at(i) != u'(' && m_line.at(i) != u')' &&
                   m_line.at(i) != u'"')
                word += m_line.at(i++);
            m_tokens.append(Token{Token::Word, word});
        }
    }
}

QString Parser::quoted(qsizetype &i)
{
    QString text;
    ++i;
    while (i < m_line.size()) {
        const QChar c = m_line.at(i++);
        if (c == u'"')
            return text;
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (i >= m_line.size())
            break;
        const QChar e = m_line.at(i++);
        if (e == u'n') {
            text += u'\n';
        } else if (e == u't') {
            text += u'\t';
        } else if (e == u'u') {
            bool ok = false;
            const uint code = m_line.mid(i, 4).toUInt(&ok, 16);
            if (!ok || i + 4 > m_line.size())
                fail(QStringLiteral("\\u needs four hexadecimal digits"));
            text += QChar(char16_t(code));
            i += 4;
        } else {
            text += e;
        }
    }
    fail(QStringLiteral("a quoted text is not closed"));
}

Field Parser::wordField(const QString &word)
{
    if (word == u"null")
        return Field::null();
    if (word == u"inmemory")
        return Field::inMemory();
    if (word == u"true" || word == u"false")
        return Field::boolean(word == u"true");
    const qsizetype colon = word.indexOf(u':');
    if (colon < 0)
        return Field::fromValue(Value(toInteger(word)));
    return typedField(word.left(colon), word.mid(colon + 1));
}

Field Parser::typedField(const QString &kind, const QString &value)
{
    try {
        if (kind == u"byte" || kind == u"short" || kind == u"int" || kind == u"long") {
            const uint8_t code = kind == u"byte" ? F::TC_BYTE
                                 : kind == u"short" ? F::TC_SHORT
                                 : kind == u"int"   ? F::TC_INTEGER
                                                    : F::TC_LONG;
            return Field::integerWithCode(toInteger(value), code);
        }
        if (kind == u"float")
            return Field::real32(toReal(value));
        if (kind == u"double")
            return Field::real64(toReal(value));
        if (kind == u"date")
            return Field::date(toInteger(value));
        if (kind == u"str" || kind == u"strlong")
            return Field::text8(quotedValue(), kind == u"strlong");
        if (kind == u"ustr" || kind == u"ustrlong")
            return Field::text16(quotedValue(), kind == u"ustrlong");
        if (kind == u"ustrodd")
            return Field::text16OddByte(quotedValue());
        if (kind == u"bytes")
            return Field::byteArray(hex(value));
        if (kind == u"shorts")
            return Field::shorts(integers(value));
        if (kind == u"ints")
            return Field::ints(integers(value));
        if (kind == u"list") {
            if (next().kind != Token::Open)
                fail(QStringLiteral("a list starts with \"(\""));
            QList<Field> items;
            while (!atEnd() && m_tokens.at(m_pos).kind != Token::Close)
                items.append(field());
            if (atEnd())
                fail(QStringLiteral("a list ends with \")\""));
            ++m_pos;
            return Field::textList(items);
        }
        const QList<std::pair<const char16_t *, uint8_t>> skipped = {
            {u"sqldate", F::TC_SQLDATE},     {u"time", F::TC_TIME},       {u"timestamp", F::TC_TIMESTAMP},
            {u"bigint", F::TC_BIGINTEGER},   {u"bigdecimal", F::TC_BIGDECIMAL}, {u"serial", F::TC_SERIALIZABLE}};
        for (const auto &[name, code] : skipped)
            if (kind == name)
                return Field::skipped(code, hex(value));
        if (kind == u"raw") {
            const qsizetype colon = value.indexOf(u':');
            const QByteArray code = hex(value.left(colon));
            if (code.size() != 1)
                fail(QStringLiteral("raw needs one code byte"));
            return Field::raw(uint8_t(code.at(0)), colon < 0 ? QByteArray() : hex(value.mid(colon + 1)));
        }
    } catch (const MyFormatError &) {
        throw;
    } catch (const MyException &e) {
        fail(e.message());
    }
    fail(QStringLiteral("unknown field kind ") + kind);
}

uint8_t integerCode(Parser &p)
{
    const QString name = p.word();
    if (name == u"byte")
        return F::TC_BYTE;
    if (name == u"short")
        return F::TC_SHORT;
    if (name == u"int")
        return F::TC_INTEGER;
    if (name == u"long")
        return F::TC_LONG;
    p.fail(QStringLiteral("unknown integer code ") + name);
}

void statement(Parser &p, const QString &keyword, QList<TableFileWriter::Table> &tables)
{
    if (keyword == u"table") {
        tables.append(TableFileWriter::Table{});
        return;
    }
    if (tables.isEmpty())
        p.fail(QStringLiteral("the first statement must be \"table\""));
    TableFileWriter::Table &t = tables.last();
    if (keyword == u"columns") {
        while (!p.atEnd())
            t.columns.append(p.word());
    } else if (keyword == u"attribute") {
        const int64_t k = p.number();
        if (k < 1 || k > F::ATTRIBUTE_RECORDS)
            p.fail(QStringLiteral("attribute records are 1 to 12"));
        if (t.attributes.size() < k)
            t.attributes.resize(k);
        t.attributes[k - 1] = p.fieldsToEnd();
    } else if (keyword == u"column-count") {
        t.columnCount = p.number();
    } else if (keyword == u"integer-code") {
        t.integerCode = integerCode(p);
    } else if (keyword == u"entry-size") {
        t.pointerEntrySize = p.number();
        if (t.pointerEntrySize < 1)
            p.fail(QStringLiteral("an entry has at least one byte"));
    } else if (keyword == u"property") {
        const Field key = Field::text(p.word());
        t.properties.append({key, p.field()});
    } else if (keyword == u"row") {
        t.rows.append(p.fieldsToEnd());
    } else if (keyword == u"order") {
        while (!p.atEnd())
            t.dataOrder.append(qsizetype(p.number()));
    } else {
        p.fail(QStringLiteral("unknown statement ") + keyword);
    }
    if (!p.atEnd())
        p.fail(QStringLiteral("too much on the line"));
}

} // namespace

QList<TableFileWriter::Table> TableFileDescription::parse(const QString &description)
{
    QList<TableFileWriter::Table> tables;
    const QStringList lines = description.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Parser p(lines.at(i), int(i + 1));
        if (p.atEnd())
            continue;
        const Token &keyword = p.next();
        if (keyword.kind != Token::Word)
            p.fail(QStringLiteral("a statement starts with a word"));
        statement(p, keyword.text, tables);
    }
    return tables;
}

QString TableFileDescription::syntaxHelp() { return QString::fromUtf8(HELP); }
