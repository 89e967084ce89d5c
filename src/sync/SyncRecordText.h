#pragma once

#include "util/Value.h"

#include <QList>
#include <QString>

class MySyncTable;

// The texts in which rows and deletions travel to the server: one record per row, each record
// Base64 of its UTF-8, the records of a batch joined by "|", and the batch once more in Base64
// with "+" written as ".".
class SyncRecordText {
public:
    // The characters that put a value or key text into a CDATA section.
    static const QString &markupCharacters();

    // The value as an SQL literal: null, a quoted text with its quotes doubled, x'..' for bytes,
    // plain decimal for numbers. Values keep the kind SQLite stored them with, so none changes on
    // its way (a text in an integer column stays a text).
    static QString sqlLiteral(const Value &value);
    // The text inside a CDATA section when it holds a markup character, else as it is. A "]]>"
    // inside ends one section and starts the next, so the reader gets the whole text back.
    static QString cdataWhenNeeded(const QString &text);
    static QString cdata(const QString &text);
    // One row, its values in the order of the table's columns.
    static QString rowRecord(const MySyncTable &table, const QList<Value> &row);
    // The key text of a row: its key values in column order as plain texts, joined by "|".
    static QString keyText(const MySyncTable &table, const QList<Value> &row);
    static QString deletionRecord(const QString &shortTableName, const QString &tableUniqueCode);

    // Adds the encoded record to the batch text.
    static void appendToBatch(QString &batch, const QString &record);
    // The xml_data value of a batch text.
    static QString encodeBatch(const QString &batch);
};
