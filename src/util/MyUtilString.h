#pragma once

#include "util/MyVector.h"

#include <QString>

#include <cstdint>
#include <optional>

class StringBuilder;

// Static text helpers: literal replacement, the tokenizers, left parts and zero padding,
// character-set tests, search and replace inside a builder. Characters are UTF-16 code units.
// Where a text may be unset, an overload on std::optional keeps "unset in, unset out".
class MyUtilString {
public:
    // Unicode White_Space or the byte-order mark U+FEFF.
    static bool isWhiteSpace(QChar c);
    // Unset or "": the two ways a stored text can say "nothing".
    static bool isEmptyText(const std::optional<QString> &text) { return !text || text->isEmpty(); }
    // The project trimming: white space as above off both ends.
    static QString trim(const QString &text);

    // Every occurrence of find, left to right without overlap; literal texts, never patterns. An
    // empty find changes nothing.
    static QString replaceAll(const QString &text, const QString &find, const QString &replacement);
    static std::optional<QString> replaceAll(const std::optional<QString> &text, const QString &find,
                                             const QString &replacement);

    // Lines of at most lineWidth characters, cut at the last line feed or space of each window.
    static MyVector<QString> lineTokenizeIntoVector(const QString &text);
    static QString lineTokenize(const QString &text);
    // Cut at every character of delimiters, keeping empty pieces.
    static MyVector<QString> tokenize(const QString &text, const QString &delimiters);
    // Words and delimiter runs in order; joined they give the text back.
    static MyVector<QString> tokenizeWithDelims(const QString &text);
    // TAB-separated fields, each trimmed; no empty field after a final TAB.
    static MyVector<QString> myTokenize(const QString &text);

    // The first min(count, length) characters; a negative count counts as 0.
    static QString left(const QString &text, qsizetype count);
    static std::optional<QString> left(const std::optional<QString> &text, qsizetype count);
    static QString leftSB(const StringBuilder &builder, qsizetype count);
    // Zeros in front up to width; never cuts.
    static QString strZero(int64_t value, qsizetype width);
    static QString strZeroForString(const QString &text, qsizetype width);
    // "#" count times.
    static QString replicate(qsizetype count);

    // Non-empty and only the digits 0 to 9.
    static bool isNumberString(const QString &text);
    // Non-empty and every character in characters.
    static bool isConsistOf(const QString &text, const QString &characters);
    // Non-empty and some character in characters.
    static bool isContains(const QString &text, const QString &characters);

    // The first find at or after from; -1 for an empty find, a start past the end, or no match.
    static qsizetype indexOfSB(const StringBuilder &builder, const QString &find, qsizetype from);
    // Replaces every find; the search goes on after each replacement, so it always ends.
    static StringBuilder &replaceAllSB(StringBuilder &builder, const QString &find, const QString &replacement);

    // Whether the text contains "<" (so also every text starting "<html").
    // A plain text for a place that reads markup (an alert takes a text with "<" as markup): the
    // text itself without a "<" or "&", else escaped inside a span, so it shows as it stands.
    static QString plainForMarkup(const QString &text);
    static bool isHtml(const QString &text);
    // The plain text of an HTML fragment: line feeds for the tags that break lines, white space
    // collapsed, references decoded. None stays none.
    static QString htmlToPlain(const QString &html);
    static std::optional<QString> htmlToPlain(const std::optional<QString> &html);

    static constexpr qsizetype lineWidth = 120;
    // The delimiters of tokenizeWithDelims, in the order that decides which runs stay together.
    static const QString &wordDelimiters();
};
