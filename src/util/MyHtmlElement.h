#pragma once

#include "util/MyHtmlElementAttribute.h"
#include "util/MyVector.h"

#include <QString>

#include <memory>
#include <optional>

// One token of the markup tokenizer: a start tag, an end tag (both at once when self-closing), a
// text or a CDATA section (a text token named "cdata").
class MyHtmlElement {
public:
    // A text token for a non-empty text, else a start tag.
    explicit MyHtmlElement(const QString &text = QString());

    QString text;
    QString textNonHtml;  // the plain rendering, filled in plain-text mode
    QString tagName;      // lower case after parsing
    QString tagSource;    // the tag exactly as written, from "<" to ">"
    MyVector<MyHtmlElementAttribute> attr;
    bool isStart = false;
    bool isEnd = false;
    bool isText = false;

    // The first attribute of that name ignoring case, or none.
    std::optional<MyHtmlElementAttribute> getAttribute(const QString &name) const;
    std::optional<QString> getAttributeValue(const QString &name) const;

    // The plain rendering of this token; midLine: the text so far ends inside a line.
    QString parseFillTextHtml(bool midLine) const;

    QString toString() const;
};

using MyHtmlElementPtr = std::shared_ptr<MyHtmlElement>;
