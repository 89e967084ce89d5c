#pragma once

#include "util/MyDataStoreFileFormat.h"
#include "util/Value.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

// Writes table files with the same format constants the reader uses. The program itself never
// writes them; the table-file tool and the tests make module files with it. Each field is given
// with its type code, so a file can hold every code, any integer code for the settings and rows
// in any order inside the data area.
class TableFileWriter {
public:
    // One encoded field: its type code and the bytes that follow the code (length included).
    struct Field {
        uint8_t code = MyDataStoreFileFormat::TC_NULL;
        QByteArray encoded;

        static Field null();
        static Field inMemory();
        static Field boolean(bool b);
        static Field byte(int64_t v);
        static Field shortInt(int64_t v);
        static Field integer(int64_t v);
        static Field longInt(int64_t v);
        // An integer with the given integer code; fails when the value does not fit it.
        static Field integerWithCode(int64_t v, uint8_t code);
        static Field real32(double v);
        static Field real64(double v);
        static Field date(int64_t millisecondsSinceEpoch);
        // The codes whose payload the reader skips: a fixed 8 bytes or a length and the bytes.
        static Field skipped(uint8_t code, const QByteArray &payload);
        static Field text8(QStringView text, bool longForm = false);
        static Field text16(QStringView text, bool longForm = false);
        // A 16-bit text with one byte more, which the reader ignores.
        static Field text16OddByte(QStringView text);
        // 8-bit when every character fits a byte, else 16-bit; the long form when needed.
        static Field text(QStringView text);
        static Field byteArray(const QByteArray &b);
        static Field shorts(const QList<int64_t> &values);
        static Field shorts(std::span<const int64_t> values);
        static Field ints(const QList<int64_t> &values);
        static Field ints(std::span<const int64_t> values);
        // A text list: its nested body is scrambled a second time.
        static Field textList(const QList<Field> &items);
        // Any code followed by raw bytes, for codes the format does not know.
        static Field raw(uint8_t code, const QByteArray &bytes);
        // The natural field of a value: integers as 32-bit when they fit, texts as text(), ...
        static Field fromValue(const Value &v);
    };
    using Record = QList<Field>;

    struct Table {
        // Records 1 to 12; an empty record is filled from the column names.
        QList<QString> columns;
        QList<Record> attributes;
        // The column count of the settings; the number of names when unset.
        std::optional<int64_t> columnCount;
        // Integer code of the settings fields and the property count.
        uint8_t integerCode = MyDataStoreFileFormat::TC_INTEGER;
        QList<std::pair<Field, Field>> properties;
        QList<Record> rows;
        // Order of the row records inside the data area (a permutation of the rows); empty: row order.
        QList<qsizetype> dataOrder;
        int64_t pointerEntrySize = MyDataStoreFileFormat::MIN_POINTER_ENTRY_SIZE;
        // Written in place of the computed settings record and property count when given, to
        // make damaged files.
        Record settings;
        std::optional<Field> propertyCount;

        void addProperty(const QString &key, const Value &value);
        void addRow(const QList<Value> &values);
    };

    static QByteArray write(const QList<Table> &tables);
    static QByteArray writeTable(const Table &table);
    // The settings record as the writer computes it for the table.
    static Record settingsRecord(const Table &table);
    // The record as it stands in the file: the length, then the scrambled body.
    static QByteArray record(const Record &fields);
    static void writeFile(const QList<Table> &tables, const QString &path);
};
