#pragma once

#include "util/MyHtmlElement.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

// The element texts of quiz items and start pages: one self-closed element a line, its values in
// standard Base64 of UTF-8 (a null value written empty).
class MyQuizElementText {
public:
    using Text = std::optional<QString>;

    // "<name a="v" b="w" />" and a line feed; the values are written as given.
    static QString element(const QString &name, std::initializer_list<std::pair<QString, QString>> attributes);
    static QString encoded(const Text &value);
    // The decoded value of the attribute; null when it is missing. A value that is not Base64
    // even with one "=" added raises a format error.
    static Text decoded(const MyHtmlElement &element, const QString &attribute);
    // The start tags of the text, in order.
    static MyVector<MyHtmlElementPtr> startTags(const Text &text);
};
