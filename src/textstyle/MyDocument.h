#pragma once

#include "textstyle/MyTextSpan.h"
#include "textstyle/MyTextStyle.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

class MyDocumentMarkBase;
class MyHtmlElement;
class TextView;

// Turns the program's HTML subset into a formatted text. One document converts one text: it walks
// the tokenizer's elements once, keeps the open style tags on a stack of marks and cuts the text
// into segments, each in the style of all marks open around it (an inner mark overrides an
// outer one). Links open, and pictures load, only from web addresses.
class MyDocument {
public:
    struct Options {
        std::optional<int64_t> fontSize;
        std::optional<int64_t> color;            // 0xAARRGGBB; no alpha byte means opaque
        std::optional<int64_t> backgroundColor;  // accepted, without effect
        bool detectLinks = false;                // whether link text gets its tap action
    };

    static MyTextSpan fromHtml(const QString &text, const Options &options);
    static MyTextSpan fromHtml(const QString &text) { return fromHtml(text, Options()); }
    // In the text view's whole text size (16 for its default size), its colours, with links.
    static MyTextSpan fromHtmlWithTextView(const QString &text, const TextView &view);

    MyDocument();
    ~MyDocument();
    void myInit();

    // The conversion proper; an unset colour or font size keeps the document's own.
    MyTextSpan fromHtmlFull(const QString &text, std::optional<int64_t> backgroundColor,
                            std::optional<int64_t> color, std::optional<int64_t> fontSize);

    void addHtml(const MyHtmlElement &element);
    void startHtmlTag(std::shared_ptr<MyDocumentMarkBase> mark);
    // Closes the nearest open mark of exactly that class; only emits when none is open.
    void endHtmlTag(const std::type_info &markClass);
    void startFont(const MyHtmlElement &element);
    void endFont();
    void startA(const MyHtmlElement &element);
    void endA();
    void startNameA(const MyHtmlElement &element);
    void endNameA();
    void startImg(const MyHtmlElement &element);
    void handleP();
    void handleBr();

    // The nearest open mark of exactly that class (not a subclass), or null.
    std::shared_ptr<MyDocumentMarkBase> getLastSpanMark(const std::type_info &markClass) const;
    std::shared_ptr<MyDocumentMarkBase> getAndRemoveLastSpanMark(const std::type_info &markClass);

    // Emits the pending text as one segment in the style of the open marks.
    void addCurTextWithTextStyle();
    void flushLastText();

    // The document font size, or 16: the base of relative sizes and raised or lowered text.
    int64_t getRealDefaultFONTSIZE() const;

    // A colour name in any case or a "#" form, else a decimal 0xAARRGGBB; none for anything else.
    static std::optional<int64_t> getColorFromHtmlColor(const QString &text);
    // Opens the address in the system browser; does nothing for an empty one.
    static std::function<void()> getOnTextTapWeblink(const QString &address);
    // An http or https address with a host: the only links that open and pictures that load.
    static bool isWebAddress(const QString &address);

    bool detectLinks = false;

private:
    // What the marks from the oldest up to one of them answer together.
    struct Merged {
        MyTextStyle style;
        std::optional<double> sizeFactor;
        bool raised = false;
        bool lowered = false;
        bool inLink = false;
        std::optional<QString> linkAddress;

        Merged with(const MyDocumentMarkBase &mark) const;
    };
    // An open mark with the style of it and every mark below it, so emitting never walks the stack.
    struct OpenMark {
        std::shared_ptr<MyDocumentMarkBase> mark;
        Merged merged;
    };

    std::optional<size_t> lastMarkIndex(const std::type_info &markClass) const;
    void removeOpenMark(size_t index);
    MyTextStyle segmentStyle(const Merged &merged) const;

    std::vector<MyTextSegment> m_segments;
    std::optional<int64_t> m_color;
    std::optional<int64_t> m_fontSize;
    QString m_pendingText;
    QString m_lastText;
    std::vector<OpenMark> m_marks;
    bool m_namedAnchor = false;
};
