#include "util/MyHTMLParser.h"

#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, char16_t> &namedReferences()
{
    static const QHash<QString, char16_t> table = {
        {u"quot"_s, 0x22},    {u"amp"_s, 0x26},     {u"lt"_s, 0x3C},      {u"gt"_s, 0x3E},
        {u"nbsp"_s, 0xA0},    {u"tilde"_s, 0x2DC},  {u"ndash"_s, 0x2013}, {u"mdash"_s, 0x2014},
        {u"lsquo"_s, 0x2018}, {u"rsquo"_s, 0x2019}, {u"sbquo"_s, 0x201A}, {u"ldquo"_s, 0x201C},
        {u"rdquo"_s, 0x201D}, {u"bdquo"_s, 0x201E}, {u"euro"_s, 0x20AC},  {u"cent"_s, 0xA2},
        {u"pound"_s, 0xA3},   {u"sect"_s, 0xA7},    {u"uml"_s, 0xA8},     {u"copy"_s, 0xA9},
        {u"reg"_s, 0xAE},     {u"raquo"_s, 0xBB},   {u"Aacute"_s, 0xC1},  {u"aacute"_s, 0xE1},
        {u"Eacute"_s, 0xC9},  {u"eacute"_s, 0xE9},  {u"Iacute"_s, 0xCD},  {u"iacute"_s, 0xED},
        {u"Oacute"_s, 0xD3},  {u"oacute"_s, 0xF3},  {u"Odblac"_s, 0x150}, {u"odblac"_s, 0x151},
        {u"Otilde"_s, 0xD5},  {u"otilde"_s, 0xF5},  {u"Ouml"_s, 0xD6},    {u"ouml"_s, 0xF6},
        {u"Uacute"_s, 0xDA},  {u"uacute"_s, 0xFA},  {u"Udblac"_s, 0x170}, {u"udblac"_s, 0x171},
        {u"Uuml"_s, 0xDC},    {u"uuml"_s, 0xFC}};
    return table;
}

bool isTagSpace(QChar c) { return c == u' ' || c == u'\n'; }

bool breaksLine(const QString &tag)
{
    static const std::array<QString, 10> tags = {u"p"_s,  u"hr"_s, u"td"_s, u"h1"_s, u"h2"_s,
                                                 u"h3"_s, u"h4"_s, u"h5"_s, u"h6"_s, u"li"_s};
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

} // namespace

// One pass over the text. The buffer collects text and the names and values inside a tag; the
// current tag's source is the stretch of the text from its "<", so it needs no copying per character.
class MyHTMLParser::Scanner {
public:
    Scanner(const MyHTMLParser &options, const QString &text, Tokens &out)
        : m_options(options), m_text(text), m_out(out)
    {
        m_buffer.reserve(100);
    }

    void run()
    {
        for (m_at = 0; m_at < m_text.size(); ++m_at) {
            if (m_state == State::Outside)
                outside();
            else
                inside();
        }
        if (!m_buffer.isEmpty())
            m_out.add(std::make_shared<MyHtmlElement>(m_state == State::Outside ? m_buffer : m_text.mid(m_tagStart)));
    }

private:
    enum class State { Outside, TagName, Comment, AttrName, AfterAttrName, AttrValue, BetweenAttrs };

    QChar at(qsizetype i) const { return i < m_text.size() ? m_text[i] : QChar(u' '); }
    bool follows(qsizetype from, QLatin1StringView what) const
    {
        return QStringView(m_text).mid(from).startsWith(what);
    }

    void outside()
    {
        const QChar c = m_text[m_at];
        if (c == u'<' && at(m_at + 1) != u'<')
            beginTag();
        else if (c == u'&' && m_options.decodeText)
            reference();
        else
            plainRun();
    }

    // Ordinary characters up to the next "<" or "&" go into the buffer at once.
    void plainRun()
    {
        qsizetype end = m_at + 1;
        while (end < m_text.size() && m_text[end] != u'<' && m_text[end] != u'&')
            ++end;
        m_buffer += QStringView(m_text).mid(m_at, end - m_at);
        m_at = end - 1;
    }

    void flushText()
    {
        if (!m_buffer.isEmpty())
            m_out.add(std::make_shared<MyHtmlElement>(takeBuffer()));
    }

    void beginTag()
    {
        flushText();
        m_token = std::make_shared<MyHtmlElement>();
        m_tagStart = m_at;
        const qsizetype after = m_text.size() - m_at - 1;
        if (after >= 4 && follows(m_at + 1, QLatin1StringView("!--"))) {
            m_state = State::Comment;
            m_at += 3;
            return;
        }
        m_state = State::TagName;
        if (after >= 8 && follows(m_at + 1, QLatin1StringView("![CDATA[")))
            cdata();
    }

    void cdata()
    {
        const qsizetype content = m_at + 9;
        const qsizetype end = m_text.indexOf(QLatin1StringView("]]>"), content - 1);
        if (end < 0)
            return;
        auto token = std::make_shared<MyHtmlElement>();
        token->isStart = false;
        token->isText = true;
        token->tagName = QStringLiteral("cdata");
        token->text = m_text.mid(content, end - content);
        m_out.add(std::move(token));
        m_state = State::Outside;
        m_at = end + 2;
    }

    void reference()
    {
        const qsizetype limit = std::min(m_text.size(), m_at + 11);
        for (qsizetype semi = m_at + 1; semi < limit; ++semi) {
            if (m_text[semi] != u';')
                continue;
            if (semi == m_at + 1)
                break;
            if (const auto decoded = getHtmlDecodedCode(m_text.mid(m_at + 1, semi - m_at - 1))) {
                m_buffer += *decoded;
                m_at = semi;
                return;
            }
            break;
        }
        m_buffer += u'&';
    }

    void inside()
    {
        const QChar c = m_text[m_at];
        switch (m_state) {
        case State::TagName: tagName(c); break;
        case State::Comment: comment(c); break;
        case State::AttrName: attrName(c); break;
        case State::AfterAttrName: afterAttrName(c); break;
        case State::AttrValue: attrValue(c); break;
        case State::BetweenAttrs: betweenAttrs(c); break;
        case State::Outside: break;
        }
    }

    // A copy of its own, so the buffer keeps its room for the next token.
    QString takeBuffer()
    {
        QString taken(m_buffer.constData(), m_buffer.size());
        m_buffer.truncate(0);
        return taken;
    }

    void tagName(QChar c)
    {
        if (isTagSpace(c)) {
            m_token->tagName = takeBuffer();
            m_state = State::BetweenAttrs;
        } else if (c == u'/' && m_buffer.isEmpty()) {
            m_token->isStart = false;
            m_token->isEnd = true;
        } else if (c == u'/') {
            m_token->isEnd = true;
            m_token->tagName = takeBuffer();
            m_state = State::BetweenAttrs;
        } else if (c == u'>') {
            m_token->tagName = takeBuffer();
            finishTag();
        } else {
            m_buffer += c;
        }
    }

    void comment(QChar c)
    {
        if (c == u'-' && at(m_at + 1) == u'-' && at(m_at + 2) == u'>') {
            m_at += 2;
            m_state = State::Outside;
        }
    }

    void attrName(QChar c)
    {
        if (isTagSpace(c) || c == u'/') {
            m_attr.name = takeBuffer();
            m_state = State::AfterAttrName;
        } else if (c == u'>') {
            m_attr.name = takeBuffer();
            addAttribute();
            finishTag();
        } else if (c == u'=') {
            m_attr.name = takeBuffer();
            m_state = State::AttrValue;
        } else {
            m_buffer += c;
        }
    }

    void afterAttrName(QChar c)
    {
        if (isTagSpace(c))
            return;
        if (c == u'=') {
            m_state = State::AttrValue;
            return;
        }
        addAttribute();
        if (c == u'>')
            finishTag();
        else
            beginAttribute(c);
    }

    void attrValue(QChar c)
    {
        const bool quoted = !m_buffer.isEmpty() && (m_buffer[0] == u'"' || m_buffer[0] == u'\'');
        if (quoted) {
            m_buffer += c;
            if (c == m_buffer[0]) {
                const QString written = takeBuffer();
                m_attr.value = written.mid(1, written.size() - 2);
                addAttribute();
                m_state = State::BetweenAttrs;
            }
        } else if (isTagSpace(c) && !m_buffer.isEmpty()) {
            m_attr.value = takeBuffer();
            addAttribute();
            m_state = State::BetweenAttrs;
        } else if (c == u'>' || (c == u'/' && at(m_at + 1) == u'>')) {
            // A slash inside an unquoted value (an address) belongs to it; only "/>" ends the tag.
            m_attr.value = takeBuffer();
            addAttribute();
            finishTag();
        } else {
            m_buffer += c;
        }
    }

    void betweenAttrs(QChar c)
    {
        if (isTagSpace(c))
            return;
        if (c == u'/')
            m_token->isEnd = true;
        else if (c == u'>')
            finishTag();
        else
            beginAttribute(c);
    }

    void beginAttribute(QChar first)
    {
        m_buffer.truncate(0);
        m_buffer += first;
        m_state = State::AttrName;
    }

    void addAttribute()
    {
        if (m_options.decodeAttributes)
            m_attr.value = getHtmlDecodedStr(m_attr.value);
        m_token->attr.add(std::move(m_attr));
        m_attr = MyHtmlElementAttribute();
    }

    void finishTag()
    {
        m_token->tagSource = m_text.mid(m_tagStart, m_at - m_tagStart + 1);
        m_out.add(std::move(m_token));
        m_state = State::Outside;
    }

    const MyHTMLParser &m_options;
    const QString &m_text;
    Tokens &m_out;
    qsizetype m_at = 0;
    State m_state = State::Outside;
    QString m_buffer;
    qsizetype m_tagStart = 0;
    MyHtmlElementPtr m_token;
    MyHtmlElementAttribute m_attr;
};

void MyHTMLParser::parse(const std::optional<QString> &text)
{
    elementV = std::make_shared<Tokens>();
    try {
        Scanner(*this, text.value_or(QString()), *elementV).run();
    } catch (const std::exception &) {
        MyUtil::msgError(std::current_exception());
    }
    for (const MyHtmlElementPtr &token : elementV->elements()) {
        if (plainText)
            fixElement(*token);
        else
            token->tagName = token->tagName.toLower();
    }
    initStack();
}

void MyHTMLParser::initStack()
{
    m_position = -1;
    m_curElement = nullptr;
}

void MyHTMLParser::fixElement(MyHtmlElement &token)
{
    token.tagName = token.tagName.toLower();
    token.textNonHtml = token.parseFillTextHtml(m_midLine);
    if (!token.isText) {
        if (token.tagName == u"br") {
            m_midLine = false;
            token.isStart = token.isEnd = true;
        } else if (breaksLine(token.tagName)) {
            m_midLine = false;
        }
        return;
    }
    if (token.textNonHtml.startsWith(u' ') && !m_midLine)
        token.textNonHtml.remove(0, 1);
    if (!token.textNonHtml.isEmpty())
        m_midLine = !token.textNonHtml.endsWith(u' ');
}

// --- iteration

bool MyHTMLParser::hasNext() const { return elementV && m_position + 1 < elementV->size(); }

MyHtmlElementPtr MyHTMLParser::next()
{
    if (!hasNext()) {
        m_curElement = nullptr;
        return nullptr;
    }
    m_curElement = elementV->get(++m_position);
    if (m_curElement->isStart && !m_curElement->isEnd)
        correctStartEnd(*m_curElement);
    return m_curElement;
}

void MyHTMLParser::correctStartEnd(MyHtmlElement &token) const
{
    const MyHtmlElementPtr match = getNextElement(token.tagName, m_position + 1);
    if (!match || (token.tagName == u"input" && match->isStart))
        token.isEnd = true;
}

MyHtmlElementPtr MyHTMLParser::getElem(qsizetype index) const
{
    if (!elementV)
        throw MyRangeError(QStringLiteral("Index out of range: %1 (size 0)").arg(index));
    return elementV->get(index);
}

MyHtmlElementPtr MyHTMLParser::getNextElement(const QString &name, qsizetype from) const
{
    return elementV ? getNextElement2(*elementV, name, from) : nullptr;
}

MyHtmlElementPtr MyHTMLParser::getNextElement2(const Tokens &tokens, const QString &name, qsizetype from)
{
    const QString wanted = name.toLower();
    const auto &elements = tokens.elements();
    for (size_t i = size_t(std::max<qsizetype>(from, 0)); i < elements.size(); ++i)
        if (elements[i]->tagName.toLower() == wanted)
            return elements[i];
    return nullptr;
}

// --- whole texts

std::shared_ptr<MyHashMap<Value, Value>> MyHTMLParser::importToMap(const std::optional<QString> &xml)
{
    MyHTMLParser parser;
    parser.decodeAttributes = true;
    parser.parse(xml);
    auto map = std::make_shared<MyHashMap<Value, Value>>();
    MyHtmlElementPtr current;
    for (const MyHtmlElementPtr &token : parser.elementV->elements()) {
        if (token->isStart) {
            for (const MyHtmlElementAttribute &a : token->attr.elements())
                map->put(a.name, a.value);
            current = token;
        } else if (token->isEnd) {
            current = nullptr;
        } else if (!token->text.isEmpty() && current) {
            map->put(current->tagName, token->text);
            if (token->tagName == u"cdata")
                current = nullptr;
        }
    }
    return map;
}

std::shared_ptr<MyHTMLParser::Tokens> MyHTMLParser::tokenizeHtml(const std::optional<QString> &text)
{
    MyHTMLParser parser;
    parser.decodeText = false;
    parser.parse(text);
    return parser.elementV;
}

QString MyHTMLParser::buildString(const Tokens &tokens)
{
    QString out;
    for (const MyHtmlElementPtr &token : tokens.elements())
        out += token->isText ? token->text : token->tagSource;
    return out;
}

// --- character references

std::optional<QString> MyHTMLParser::getHtmlDecodedCode(const QString &reference)
{
    QStringView name(reference);
    if (name.startsWith(u'&'))
        name = name.mid(1);
    if (name.endsWith(u';'))
        name.chop(1);
    if (name.startsWith(u'#')) {
        const int64_t code = MyUtilConvert::stringToInt(name.mid(1).toString());
        if (code == 0)
            return std::nullopt;
        if (code < 0 || code > 0x10FFFF)
            throw MyRangeError(QStringLiteral("Character number out of range: %1").arg(code));
        const char32_t c = char32_t(code);
        return QString::fromUcs4(&c, 1);
    }
    const auto it = namedReferences().constFind(name.toString());
    if (it == namedReferences().cend())
        return std::nullopt;
    return QString(QChar(*it));
}

QString MyHTMLParser::getHtmlDecodedStr(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype semi = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (semi <= i)
                semi = text.indexOf(u';', i + 1);
            if (semi < 0)
                semi = text.size();  // no ";" further on: none for the rest of the text
            if (semi < text.size()) {
                if (const auto decoded = getHtmlDecodedCode(text.mid(i + 1, semi - i - 1))) {
                    out += *decoded;
                    i = semi;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}
