#include "util/TableFileWriter.h"

#include "util/MyException.h"
#include "util/MyVector.h"

#include <QFile>

#include <bit>
#include <numeric>

namespace {

using F = MyDataStoreFileFormat;
using Field = TableFileWriter::Field;

void appendBigEndian(QByteArray &out, uint64_t v, int size)
{
    for (int i = size - 1; i >= 0; --i)
        out.append(char(uint8_t(v >> (8 * i))));
}

QByteArray bigEndian(uint64_t v, int size)
{
    QByteArray out;
    appendBigEndian(out, v, size);
    return out;
}

// A payload preceded by its 1-byte or 4-byte length.
QByteArray withLength(const QByteArray &payload, bool longForm)
{
    if (!longForm && payload.size() > 255)
        throw MyRangeError(QStringLiteral("A short field holds at most 255 bytes, not %1").arg(payload.size()));
    QByteArray out = bigEndian(uint64_t(payload.size()), longForm ? 4 : 1);
    return out + payload;
}

QByteArray utf16BigEndian(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar c : text)
        appendBigEndian(out, c.unicode(), 2);
    return out;
}

bool fitsLatin1(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
}

QByteArray body(const TableFileWriter::Record &fields)
{
    QByteArray out;
    for (const Field &f : fields) {
        out.append(char(f.code));
        out.append(f.encoded);
    }
    return out;
}

void scrambleRow(QByteArray &bytes)
{
    F::scramble(reinterpret_cast<uint8_t *>(bytes.data()), size_t(bytes.size()), F::ROW_KEY);
}

TableFileWriter::Record textRecord(const QList<QString> &texts)
{
    TableFileWriter::Record r;
    for (const QString &t : texts)
        r.append(Field::text(t));
    return r;
}

TableFileWriter::Record repeated(qsizetype count, const Field &f) { return TableFileWriter::Record(count, f); }

// What a column declared by name carries in the twelve attribute lists.
TableFileWriter::Record defaultAttribute(const TableFileWriter::Table &t, int record)
{
    const qsizetype n = t.columns.size();
    switch (record) {
    case 0:
    case 1:
        return textRecord(t.columns);
    case 2:
    case 6:
        return repeated(n, Field::text(QString()));
    case 5:
        return repeated(n, Field::integer(3));
    case 3:  // the kind "any"
    case 4:
    case 7:
    case 8:
        return repeated(n, Field::integer(0));
    case 10:
        return repeated(n, Field::boolean(false));
    default:
        return repeated(n, Field::boolean(true));
    }
}

} // namespace

Field Field::null() { return {F::TC_NULL, {}}; }
Field Field::inMemory() { return {F::TC_INMEMORY, {}}; }
Field Field::boolean(bool b) { return {F::TC_BOOLEAN, QByteArray(1, b ? '\1' : '\0')}; }
Field Field::byte(int64_t v) { return integerWithCode(v, F::TC_BYTE); }
Field Field::shortInt(int64_t v) { return integerWithCode(v, F::TC_SHORT); }
Field Field::integer(int64_t v) { return integerWithCode(v, F::TC_INTEGER); }
Field Field::longInt(int64_t v) { return integerWithCode(v, F::TC_LONG); }

Field Field::integerWithCode(int64_t v, uint8_t code)
{
    const auto fits = [v](int64_t lo, int64_t hi) { return v >= lo && v <= hi; };
    switch (code) {
    case F::TC_BYTE:
        if (fits(0, 255))
            return {code, bigEndian(uint64_t(v), 1)};
        break;
    case F::TC_SHORT:
        if (fits(INT16_MIN, INT16_MAX))
            return {code, bigEndian(uint64_t(v), 2)};
        break;
    case F::TC_INTEGER:
        if (fits(INT32_MIN, INT32_MAX))
            return {code, bigEndian(uint64_t(v), 4)};
        break;
    case F::TC_LONG:
        return {code, bigEndian(uint64_t(v), 8)};
    default:
        throw MyStateError(QStringLiteral("Not an integer type code: %1").arg(code));
    }
    throw MyRangeError(QStringLiteral("%1 does not fit the integer code %2").arg(v).arg(QChar(code)));
}

Field Field::real32(double v) { return {F::TC_FLOAT, bigEndian(std::bit_cast<uint32_t>(float(v)), 4)}; }
Field Field::real64(double v) { return {F::TC_DOUBLE, bigEndian(std::bit_cast<uint64_t>(v), 8)}; }
Field Field::date(int64_t ms) { return {F::TC_UTILDATE, bigEndian(uint64_t(ms), 8)}; }

Field Field::skipped(uint8_t code, const QByteArray &payload)
{
    switch (code) {
    case F::TC_SQLDATE:
    case F::TC_TIME:
        if (payload.size() != 8)
            throw MyRangeError(QStringLiteral("This code takes 8 bytes"));
        return {code, payload};
    case F::TC_TIMESTAMP:
    case F::TC_BIGINTEGER:
    case F::TC_BIGDECIMAL:
        return {code, withLength(payload, false)};
    case F::TC_SERIALIZABLE:
        return {code, withLength(payload, true)};
    default:
        throw MyStateError(QStringLiteral("Not a skipped type code: %1").arg(code));
    }
}

Field Field::text8(QStringView text, bool longForm)
{
    if (!fitsLatin1(text))
        throw MyRangeError(QStringLiteral("An 8-bit text holds characters up to 255 only"));
    return {longForm ? F::TC_STRINGLONG : F::TC_STRING, withLength(text.toLatin1(), longForm)};
}

Field Field::text16(QStringView text, bool longForm)
{
    return {longForm ? F::TC_USTRINGLONG : F::TC_USTRING, withLength(utf16BigEndian(text), longForm)};
}

Field Field::text16OddByte(QStringView text) { return {F::TC_USTRING, withLength(utf16BigEndian(text) + 'x', false)}; }

Field Field::text(QStringView t)
{
    if (fitsLatin1(t))
        return text8(t, t.size() > 255);
    return text16(t, t.size() * 2 > 255);
}

Field Field::byteArray(const QByteArray &b) { return {F::TC_BYTEARRAY, withLength(b, true)}; }

Field Field::shorts(const QList<int64_t> &values) { return shorts(std::span(values.constData(), size_t(values.size()))); }

Field Field::shorts(std::span<const int64_t> values)
{
    QByteArray payload;
    for (int64_t v : values)
        payload += integerWithCode(v, F::TC_SHORT).encoded;
    return {F::TC_SHORTARRAY, withLength(payload, true)};
}

Field Field::ints(const QList<int64_t> &values) { return ints(std::span(values.constData(), size_t(values.size()))); }

Field Field::ints(std::span<const int64_t> values)
{
    QByteArray payload;
    for (int64_t v : values)
        payload += integerWithCode(v, F::TC_INTEGER).encoded;
    return {F::TC_INTARRAY, withLength(payload, true)};
}

Field Field::textList(const QList<Field> &items)
{
    QByteArray nested = body(items);
    scrambleRow(nested);
    return {F::TC_STRINGARRAY, withLength(QByteArray(F::STRINGARRAY_SKIP, '\0') + nested, true)};
}

Field Field::raw(uint8_t code, const QByteArray &b) { return {code, b}; }

Field Field::fromValue(const Value &v)
{
    switch (v.kind()) {
    case Value::Kind::None:
        return null();
    case Value::Kind::Bool:
        return boolean(v.toBool());
    case Value::Kind::Int:
        return v.toInt() >= INT32_MIN && v.toInt() <= INT32_MAX ? integer(v.toInt()) : longInt(v.toInt());
    case Value::Kind::Real:
        return real64(v.toReal());
    case Value::Kind::Text:
        return text(v.toText());
    case Value::Kind::Bytes:
        return byteArray(v.toBytes());
    case Value::Kind::IntList:
        return ints(v.toIntList());
    case Value::Kind::TextList: {
        QList<Field> items;
        for (const QString &t : v.toTextList())
            items.append(t.isNull() ? null() : text(t));
        return textList(items);
    }
    case Value::Kind::Date:
        return date(v.toDate().millisecondsSinceEpoch());
    default:
        throw MyStateError(QStringLiteral("A table file cannot hold the value ") + v.toString());
    }
}

void TableFileWriter::Table::addProperty(const QString &key, const Value &value)
{
    properties.append({Field::text(key), Field::fromValue(value)});
}

void TableFileWriter::Table::addRow(const QList<Value> &values)
{
    Record r;
    for (const Value &v : values)
        r.append(Field::fromValue(v));
    rows.append(r);
}

QByteArray TableFileWriter::record(const Record &fields)
{
    QByteArray b = body(fields);
    scrambleRow(b);
    return bigEndian(uint64_t(b.size()), F::RECORD_LENGTH_SIZE) + b;
}

namespace {

struct Areas {
    QByteArray data;
    QByteArray pointers;
};

Areas areasOf(const TableFileWriter::Table &t)
{
    QList<qsizetype> order = t.dataOrder;
    if (order.isEmpty()) {
        order.resize(t.rows.size());
        std::iota(order.begin(), order.end(), 0);
    }
    if (order.size() != t.rows.size())
        throw MyRangeError(QStringLiteral("The data order names %1 rows of %2").arg(order.size()).arg(t.rows.size()));

    Areas a;
    QList<int64_t> offsets(t.rows.size(), -1);
    for (qsizetype row : order) {
        if (row < 0 || row >= t.rows.size())
            throw MyRangeError(QStringLiteral("The data order names the row %1 of %2").arg(row).arg(t.rows.size()));
        offsets[row] = a.data.size();
        a.data += TableFileWriter::record(t.rows.at(row));
    }
    if (offsets.contains(-1))
        throw MyRangeError(QStringLiteral("The data order is not a permutation of the rows"));
    for (int64_t offset : offsets) {
        QByteArray entry = bigEndian(uint64_t(offset), 8) + QByteArray(1, '\1');
        entry.resize(t.pointerEntrySize, '\0');
        F::scramble(reinterpret_cast<uint8_t *>(entry.data()), size_t(entry.size()), F::POINTER_KEY);
        a.pointers += entry;
    }
    return a;
}

TableFileWriter::Record settingsFor(const TableFileWriter::Table &t, const Areas &a)
{
    const auto integer = [&t](int64_t v) { return Field::integerWithCode(v, t.integerCode); };
    return {integer(t.columnCount.value_or(t.columns.size())), Field::null(), Field::null(), Field::null(),
            Field::null(), Field::null(), integer(t.rows.size()), integer(t.pointerEntrySize),
            integer(a.data.size()), integer(a.pointers.size())};
}

} // namespace

TableFileWriter::Record TableFileWriter::settingsRecord(const Table &t) { return settingsFor(t, areasOf(t)); }

QByteArray TableFileWriter::writeTable(const Table &t)
{
    const Areas a = areasOf(t);
    QByteArray out;
    out.append(char(F::SIGNATURE_0)).append(char(F::SIGNATURE_1)).append(char(F::SIGNATURE_2));
    for (int k = 0; k < F::ATTRIBUTE_RECORDS; ++k)
        out += record(k < t.attributes.size() && !t.attributes.at(k).isEmpty() ? t.attributes.at(k)
                                                                                 : defaultAttribute(t, k));
    out += record(t.settings.isEmpty() ? settingsFor(t, a) : t.settings);
    out += record({t.propertyCount.value_or(Field::integerWithCode(t.properties.size(), t.integerCode))});
    for (const auto &[key, value] : t.properties)
        out += record({key, value});
    return out + a.data + a.pointers;
}

QByteArray TableFileWriter::write(const QList<Table> &tables)
{
    QByteArray out;
    for (const Table &t : tables)
        out += writeTable(t);
    return out;
}

void TableFileWriter::writeFile(const QList<Table> &tables, const QString &path)
{
    const QByteArray bytes = write(tables);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw MyFileSystemError(QStringLiteral("Cannot write the file ") + path + QStringLiteral(": ") +
                                file.errorString());
}
