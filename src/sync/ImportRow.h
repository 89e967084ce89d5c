#pragma once

#include "util/MyHtmlElement.h"
#include "util/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

// One row received from the server: a deletion or the full contents of a row, with its columns
// and their values as SQL literal texts.
class ImportRow {
public:
    bool del = false;
    QString short_table;
    QString unique;
    QStringList columnV;
    QStringList sqlValueV;

    // Reads the row record that the Base64 text of an xml_data element carries; false when it
    // holds none of the record's elements. A text that is no Base64 of UTF-8 raises a format error.
    bool importRecord(const QString &base64);

    // The value a received literal stands for: null, a decimal number with an optional sign, a
    // quoted text with its quotes doubled, or x'..' bytes. Anything else raises a format error,
    // so no received text ever becomes SQL.
    static Value parseSqlLiteral(const QString &literal);
    // The text of the element whose start tag is tokens[start]: the text and CDATA tokens that
    // follow it, joined, so a text split over several CDATA sections arrives whole; "" for none.
    static QString elementText(const std::vector<MyHtmlElementPtr> &tokens, size_t start);
};
