#include "textstyle/MyDocument.h"

#include "textstyle/MyDocumentBig.h"
#include "textstyle/MyDocumentBlockquote.h"
#include "textstyle/MyDocumentBold.h"
#include "textstyle/MyDocumentCenter.h"
#include "textstyle/MyDocumentFont.h"
#include "textstyle/MyDocumentHeader.h"
#include "textstyle/MyDocumentHref.h"
#include "textstyle/MyDocumentItalic.h"
#include "textstyle/MyDocumentMonospace.h"
#include "textstyle/MyDocumentNameHref.h"
#include "textstyle/MyDocumentSmall.h"
#include "textstyle/MyDocumentStrikeThrough.h"
#include "textstyle/MyDocumentSub.h"
#include "textstyle/MyDocumentSup.h"
#include "textstyle/MyDocumentUnderline.h"
#include "uiutilandroid/TextView.h"
#include "util/CompatExtensions.h"
#include "util/MyColor.h"
#include "util/MyHTMLParser.h"
#include "util/MyUtil.h"
#include "util/MyUtilConvert.h"
#include "util/MyUtilString.h"

#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

enum class Tag {
    LineBreak, Paragraph, Bold, Italic, Big, Small, Monospace, Underline, StrikeThrough, Sup, Sub, Font, Anchor,
    Blockquote, Header, Center, Img, Row, Cell
};

const QHash<QString, Tag> &tagTable()
{
    static const QHash<QString, Tag> table{
        {u"br"_s, Tag::LineBreak}, {u"hr"_s, Tag::LineBreak},
        {u"p"_s, Tag::Paragraph}, {u"li"_s, Tag::Paragraph}, {u"div"_s, Tag::Paragraph},
        {u"b"_s, Tag::Bold}, {u"strong"_s, Tag::Bold}, {u"em"_s, Tag::Bold},
        {u"i"_s, Tag::Italic}, {u"cite"_s, Tag::Italic}, {u"dfn"_s, Tag::Italic},
        {u"big"_s, Tag::Big}, {u"small"_s, Tag::Small}, {u"tt"_s, Tag::Monospace}, {u"u"_s, Tag::Underline},
        {u"s"_s, Tag::StrikeThrough}, {u"strike"_s, Tag::StrikeThrough},
        {u"sup"_s, Tag::Sup}, {u"sub"_s, Tag::Sub},
        {u"font"_s, Tag::Font}, {u"span"_s, Tag::Font}, {u"a"_s, Tag::Anchor},
        {u"blockquote"_s, Tag::Blockquote}, {u"center"_s, Tag::Center}, {u"img"_s, Tag::Img},
        {u"h1"_s, Tag::Header}, {u"h2"_s, Tag::Header}, {u"h3"_s, Tag::Header},
        {u"h4"_s, Tag::Header}, {u"h5"_s, Tag::Header}, {u"h6"_s, Tag::Header},
        {u"th"_s, Tag::Row}, {u"tr"_s, Tag::Row}, {u"td"_s, Tag::Cell},
    };
    return table;
}

// Marks opened and closed by their tag alone, without attributes.
template <typename Mark> struct Simple {
    static std::shared_ptr<MyDocumentMarkBase> make() { return std::make_shared<Mark>(); }
    static const std::type_info &type() { return typeid(Mark); }
};

QString attribute(const MyHtmlElement &element, const QString &name)
{
    return element.getAttributeValue(name).value_or(QString());
}

std::optional<QColor> toolkitColor(std::optional<int64_t> color)
{
    if (!color || *color == -1)
        return std::nullopt;
    return int_::toColor(*color);
}

// The colour of a font or span: empty is none; "@" names a palette colour as written.
std::optional<QColor> fontColor(const QString &value, bool paletteForm)
{
    if (value.isEmpty())
        return std::nullopt;
    if (value.startsWith(u'@'))
        return paletteForm ? toolkitColor(MyColor::getColor(value.mid(1))) : std::nullopt;
    return toolkitColor(MyDocument::getColorFromHtmlColor(value));
}

// "font-size:" values: the units "pt" and "px" dropped; 0 (also any other unit) clears the size.
std::optional<int> cssFontSize(const QString &value)
{
    QString number = value;
    number.remove(u"pt"_s).remove(u"px"_s);
    const int64_t size = MyUtilConvert::stringToInt(Value(number));
    if (size == 0)
        return std::nullopt;
    return int(size);
}

MyDocumentFont::Fields fontFields(const MyHtmlElement &element)
{
    QString color = attribute(element, u"color"_s);
    QString background = attribute(element, u"bgcolor"_s);
    MyDocumentFont::Fields fields;
    const QString face = attribute(element, u"face"_s);
    if (!face.isEmpty())
        fields.face = face;
    const QString style = attribute(element, u"style"_s);
    if (!style.isEmpty()) {
        // Pieces are matched from their first character, so one after "; " is ignored.
        const MyVector<QString> pieces = MyUtilString::tokenize(style, u";"_s);
        for (const QString &piece : pieces.elements()) {
            const auto valueAfter = [&piece](qsizetype prefixLength) {
                return MyUtilString::trim(piece.mid(prefixLength));
            };
            if (piece.startsWith(u"font-family:"))
                fields.face = valueAfter(12);
            else if (piece.startsWith(u"font-weight:"))
                fields.bold = fields.bold || valueAfter(12) == u"bold";
            else if (piece.startsWith(u"font-style:"))
                fields.italic = fields.italic || valueAfter(11) == u"italic";
            else if (piece.startsWith(u"font-size:"))
                fields.size = cssFontSize(valueAfter(10));
            else if (piece.startsWith(u"color:"))
                color = valueAfter(6);
            else if (piece.startsWith(u"background-color:"))
                background = valueAfter(17);
        }
    }
    fields.color = fontColor(color, true);
    fields.backgroundColor = fontColor(background, false);
    return fields;
}

std::optional<double> pictureSize(const MyHtmlElement &element, const QString &name)
{
    bool ok = false;
    const double size = MyUtilString::trim(attribute(element, name)).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return size;
}

} // namespace

// --- conversion

MyTextSpan MyDocument::fromHtml(const QString &text, const Options &options)
{
    MyDocument document;
    document.detectLinks = options.detectLinks;
    return document.fromHtmlFull(text, options.backgroundColor, options.color, options.fontSize);
}

MyTextSpan MyDocument::fromHtmlWithTextView(const QString &text, const TextView &view)
{
    Options options;
    options.fontSize = view.textSize > 0 ? int64_t(view.textSize) : 16;
    if (view.textColor)
        options.color = int64_t(*view.textColor);
    if (view.backgroundColor)
        options.backgroundColor = int64_t(*view.backgroundColor);
    options.detectLinks = true;
    return fromHtml(text, options);
}

MyDocument::MyDocument() = default;
MyDocument::~MyDocument() = default;

void MyDocument::myInit() { *this = MyDocument(); }

MyTextSpan MyDocument::fromHtmlFull(const QString &text, std::optional<int64_t> /*backgroundColor*/,
                                    std::optional<int64_t> color, std::optional<int64_t> fontSize)
{
    if (color)
        m_color = color;
    if (fontSize)
        m_fontSize = fontSize;
    m_segments.clear();
    m_namedAnchor = false;

    MyHTMLParser parser;
    parser.plainText = true;  // the HTML clean-up: folded white space, br as start and end
    parser.parse(text);
    for (const MyHtmlElementPtr &element : parser.elements()->elements())
        addHtml(*element);
    flushLastText();
    m_marks.clear();

    MyTextSpan span;
    span.style.color = m_color ? int_::toColor(*m_color) : QColor(Qt::black);
    span.children = std::move(m_segments);
    m_segments.clear();
    return span;
}

void MyDocument::addHtml(const MyHtmlElement &element)
{
    if (element.isText) {
        m_pendingText += element.textNonHtml;
        return;
    }
    const auto found = tagTable().constFind(element.tagName);
    if (found == tagTable().constEnd())
        return;
    const auto simple = [&]<typename Mark>(Simple<Mark>) {
        if (element.isStart)
            startHtmlTag(Simple<Mark>::make());
        if (element.isEnd)
            endHtmlTag(Simple<Mark>::type());
    };
    const auto breakAround = [&]<typename Mark>(Simple<Mark>) {
        if (element.isStart) {
            handleP();
            startHtmlTag(Simple<Mark>::make());
        }
        if (element.isEnd) {
            handleP();
            endHtmlTag(Simple<Mark>::type());
        }
    };
    switch (*found) {
    case Tag::LineBreak:
        // The clean-up marks a br as start and end; an hr or a lone end tag breaks the line once.
        if (element.isEnd || element.isStart)
            handleBr();
        break;
    case Tag::Paragraph:
        // Once for the start and once more for the end.
        if (element.isStart)
            handleP();
        if (element.isEnd)
            handleP();
        break;
    case Tag::Bold: simple(Simple<MyDocumentBold>()); break;
    case Tag::Italic: simple(Simple<MyDocumentItalic>()); break;
    case Tag::Big: simple(Simple<MyDocumentBig>()); break;
    case Tag::Small: simple(Simple<MyDocumentSmall>()); break;
    case Tag::Monospace: simple(Simple<MyDocumentMonospace>()); break;
    case Tag::Underline: simple(Simple<MyDocumentUnderline>()); break;
    case Tag::StrikeThrough: simple(Simple<MyDocumentStrikeThrough>()); break;
    case Tag::Sup: simple(Simple<MyDocumentSup>()); break;
    case Tag::Sub: simple(Simple<MyDocumentSub>()); break;
    case Tag::Center: simple(Simple<MyDocumentCenter>()); break;
    case Tag::Blockquote: breakAround(Simple<MyDocumentBlockquote>()); break;
    case Tag::Header: breakAround(Simple<MyDocumentHeader>()); break;
    case Tag::Font:
        if (element.isStart)
            startFont(element);
        if (element.isEnd)
            endFont();
        break;
    case Tag::Anchor:
        if (element.isStart) {
            m_namedAnchor = !attribute(element, u"name"_s).isEmpty();
            m_namedAnchor ? startNameA(element) : startA(element);
        }
        if (element.isEnd)
            m_namedAnchor ? endNameA() : endA();
        break;
    case Tag::Img:
        if (element.isStart)
            startImg(element);
        break;
    case Tag::Row:
        if (element.isEnd)
            handleBr();
        break;
    case Tag::Cell:
        if (element.isEnd)
            m_pendingText += u" \t "_s;
        break;
    }
}

// --- the mark stack

void MyDocument::startHtmlTag(std::shared_ptr<MyDocumentMarkBase> mark)
{
    addCurTextWithTextStyle();
    Merged merged = m_marks.empty() ? Merged() : m_marks.back().merged;
    merged = merged.with(*mark);
    m_marks.push_back({std::move(mark), std::move(merged)});
}

void MyDocument::endHtmlTag(const std::type_info &markClass)
{
    addCurTextWithTextStyle();
    getAndRemoveLastSpanMark(markClass);
}

std::optional<size_t> MyDocument::lastMarkIndex(const std::type_info &markClass) const
{
    for (size_t i = m_marks.size(); i-- > 0;) {
        const MyDocumentMarkBase &mark = *m_marks[i].mark;
        if (typeid(mark) == markClass)
            return i;
    }
    return std::nullopt;
}

std::shared_ptr<MyDocumentMarkBase> MyDocument::getLastSpanMark(const std::type_info &markClass) const
{
    const std::optional<size_t> index = lastMarkIndex(markClass);
    return index ? m_marks[*index].mark : nullptr;
}

std::shared_ptr<MyDocumentMarkBase> MyDocument::getAndRemoveLastSpanMark(const std::type_info &markClass)
{
    const std::optional<size_t> index = lastMarkIndex(markClass);
    if (!index)
        return nullptr;
    std::shared_ptr<MyDocumentMarkBase> mark = m_marks[*index].mark;
    removeOpenMark(*index);
    return mark;
}

void MyDocument::removeOpenMark(size_t index)
{
    m_marks.erase(m_marks.begin() + std::ptrdiff_t(index));
    // Only a tag closed out of order leaves marks above it whose merged style must be redone.
    for (size_t i = index; i < m_marks.size(); ++i)
        m_marks[i].merged = (i == 0 ? Merged() : m_marks[i - 1].merged).with(*m_marks[i].mark);
}

MyDocument::Merged MyDocument::Merged::with(const MyDocumentMarkBase &mark) const
{
    Merged merged = *this;
    const auto replace = [](auto &field, auto answer) {
        if (answer)
            field = std::move(answer);
    };
    replace(merged.style.color, mark.getColor());
    replace(merged.style.backgroundColor, mark.getBackgroundColor());
    replace(merged.style.fontFamily, mark.getFontFamily());
    replace(merged.style.fontSize, mark.getFontSize());
    replace(merged.style.fontWeight, mark.getFontWeight());
    replace(merged.style.fontStyle, mark.getFontStyle());
    replace(merged.style.decoration, mark.getTextDecoration());
    if (const std::optional<double> factor = mark.getRelativeFontSize())
        merged.sizeFactor = merged.sizeFactor.value_or(1.0) * *factor;
    merged.raised = merged.raised || mark.isSup();
    merged.lowered = merged.lowered || mark.isSub();
    if (typeid(mark) == typeid(MyDocumentHref)) {
        merged.inLink = true;
        merged.linkAddress = static_cast<const MyDocumentHref &>(mark).address;
        merged.style.decoration = MyTextDecoration::Underline;
    }
    return merged;
}

// --- tag handlers

void MyDocument::startFont(const MyHtmlElement &element)
{
    startHtmlTag(std::make_shared<MyDocumentFont>(fontFields(element)));
}

void MyDocument::endFont() { endHtmlTag(typeid(MyDocumentFont)); }

void MyDocument::startA(const MyHtmlElement &element)
{
    startHtmlTag(std::make_shared<MyDocumentHref>(element.getAttributeValue(u"href"_s)));
}

void MyDocument::endA() { endHtmlTag(typeid(MyDocumentHref)); }

void MyDocument::startNameA(const MyHtmlElement &element)
{
    startHtmlTag(std::make_shared<MyDocumentNameHref>(attribute(element, u"name"_s)));
}

void MyDocument::endNameA() { endHtmlTag(typeid(MyDocumentNameHref)); }

void MyDocument::startImg(const MyHtmlElement &element)
{
    const std::optional<QString> source = element.getAttributeValue(u"src"_s);
    if (!source)
        return;
    addCurTextWithTextStyle();
    MyTextSegment picture;
    picture.kind = MyTextSegment::Kind::Picture;
    picture.pictureSource = *source;
    picture.pictureWidth = pictureSize(element, u"width"_s);
    picture.pictureHeight = pictureSize(element, u"height"_s);
    m_segments.push_back(std::move(picture));
}

void MyDocument::handleP()
{
    const QString written = m_lastText + m_pendingText;
    if (written.isEmpty() || written.endsWith(u"\n\n"_s))
        return;
    m_pendingText += written.endsWith(u'\n') ? u"\n"_s : u"\n\n"_s;
}

void MyDocument::handleBr() { m_pendingText += u'\n'; }

// --- emission

int64_t MyDocument::getRealDefaultFONTSIZE() const { return m_fontSize.value_or(16); }

MyTextStyle MyDocument::segmentStyle(const Merged &merged) const
{
    MyTextStyle style = merged.style;
    if (merged.inLink && !style.color)
        style.color = MyColor::MyBlue4;
    const double defaultSize = double(getRealDefaultFONTSIZE());
    if (merged.sizeFactor)
        style.fontSize = style.fontSize.value_or(defaultSize) * *merged.sizeFactor;
    if (merged.raised || merged.lowered) {
        double size = style.fontSize.value_or(defaultSize);
        if (size <= 0)
            size = defaultSize;
        if (size <= 0)
            size = 12;
        style.fontSize = size * 0.8;
    }
    return style;
}

void MyDocument::addCurTextWithTextStyle()
{
    if (m_pendingText.isEmpty())
        return;
    const Merged merged = m_marks.empty() ? Merged() : m_marks.back().merged;
    MyTextSegment segment;
    segment.text = m_pendingText;
    segment.style = segmentStyle(merged);
    if (merged.raised)
        segment.kind = MyTextSegment::Kind::Raised;
    else if (merged.lowered)
        segment.kind = MyTextSegment::Kind::Lowered;
    if (merged.inLink)
        segment.linkAddress = merged.linkAddress;
    const QString address = merged.linkAddress.value_or(QString());
    if (segment.kind == MyTextSegment::Kind::Text && detectLinks && isWebAddress(address))
        segment.onTap = getOnTextTapWeblink(address);
    m_lastText = m_pendingText;
    m_pendingText.clear();
    m_segments.push_back(std::move(segment));
}

void MyDocument::flushLastText()
{
    if (!m_pendingText.isEmpty())
        addCurTextWithTextStyle();
}

// --- helpers

std::optional<int64_t> MyDocument::getColorFromHtmlColor(const QString &text)
{
    if (const std::optional<int64_t> color = MyColor::getColor(text.toLower()))
        return color;
    bool ok = false;
    const int64_t number = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

std::function<void()> MyDocument::getOnTextTapWeblink(const QString &address)
{
    return [address] {
        if (!address.isEmpty())
            MyUtil::callInternetBrowser(address);
    };
}

bool MyDocument::isWebAddress(const QString &address)
{
    const QUrl url(MyUtilString::trim(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}
