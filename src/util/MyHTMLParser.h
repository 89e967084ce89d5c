#pragma once

#include "util/MyHashMap.h"
#include "util/MyHtmlElement.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <memory>
#include <optional>

// Turns markup (the server's XML-like replies, stored exchange texts, the HTML subset of rich
// texts) into a flat list of tokens in one pass. It builds no tree and checks no nesting;
// unbalanced or unfinished markup is never an error.
class MyHTMLParser {
public:
    using Tokens = MyVector<MyHtmlElementPtr>;

    // Options, set before parse.
    bool decodeText = true;
    bool decodeAttributes = false;
    bool plainText = false;  // fill every token's textNonHtml

    // Replaces the tokens by those of text and restarts the iteration. A failure inside the scan
    // (a character number out of range) is reported and keeps the tokens made before it.
    void parse(const std::optional<QString> &text);
    const std::shared_ptr<Tokens> &elements() const { return elementV; }

    bool hasNext() const;
    // The next token, or none at the end. A start tag without a later tag of its name (or an
    // input tag followed by another input start tag) is marked self-closing.
    MyHtmlElementPtr next();
    MyHtmlElementPtr curElement() const { return m_curElement; }
    MyHtmlElementPtr getElem(qsizetype index) const;
    MyHtmlElementPtr getNextElement(const QString &name, qsizetype from) const;
    static MyHtmlElementPtr getNextElement2(const Tokens &tokens, const QString &name, qsizetype from);

    // Every attribute and every element text of a reply in one map (later ones win).
    static std::shared_ptr<MyHashMap<Value, Value>> importToMap(const std::optional<QString> &xml);
    // The tokens of text with references left undecoded.
    static std::shared_ptr<Tokens> tokenizeHtml(const std::optional<QString> &text);
    // The texts of text tokens and the sources of the other tokens, joined.
    static QString buildString(const Tokens &tokens);

    // The character of a reference name ("amp", "#65", "&lt;"), or none when not recognised.
    static std::optional<QString> getHtmlDecodedCode(const QString &name);
    static QString getHtmlDecodedStr(const QString &text);

    // The plain-text step for one token, in token order.
    void fixElement(MyHtmlElement &token);

private:
    class Scanner;
    void initStack();
    void correctStartEnd(MyHtmlElement &token) const;

    std::shared_ptr<Tokens> elementV;
    bool m_midLine = false;
    qsizetype m_position = 0;
    MyHtmlElementPtr m_curElement;
};
