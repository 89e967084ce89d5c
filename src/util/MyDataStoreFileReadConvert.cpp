#include "util/MyDataStoreFileReadConvert.h"

#include "util/Date.h"
#include "util/MyDataStoreFile.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyException.h"
#include "util/MyUtilEquality.h"

#include <QLatin1String>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

using F = MyDataStoreFileFormat;

int64_t bigEndian(const uint8_t *p, int size)
{
    uint64_t v = 0;
    for (int i = 0; i < size; ++i)
        v = (v << 8) | p[i];
    // Sign-extend from the field's width.
    const int shift = 64 - 8 * size;
    return shift == 0 ? int64_t(v) : int64_t(v << shift) >> shift;
}

// The payload of one field: where it starts and how many bytes it has.
struct Payload {
    qsizetype start;
    qsizetype size;
};

// One field as the body stores it: its type code and its payload.
struct RawField {
    uint8_t code;
    Payload payload;
};

[[noreturn]] void unknownCode(uint8_t code)
{
    const QChar c(code);
    throw MyException(QStringLiteral("MyDataStoreFile.readRow  tip:") + c + QStringLiteral("  tip:") + c);
}

class FieldReader {
public:
    FieldReader(const uint8_t *body, qsizetype length) : m_body(body), m_length(length) {}

    bool atEnd() const { return m_pos >= m_length; }
    const uint8_t *at(const Payload &p) const { return m_body + p.start; }

    // The next field, its payload's length checked against the body.
    RawField next()
    {
        const uint8_t c = code();
        switch (c) {
        case F::TC_NULL:
        case F::TC_INMEMORY:
            return {c, take(0)};
        case F::TC_BOOLEAN:
        case F::TC_BYTE:
            return {c, take(1)};
        case F::TC_SHORT:
            return {c, take(2)};
        case F::TC_INTEGER:
        case F::TC_FLOAT:
            return {c, take(4)};
        case F::TC_LONG:
        case F::TC_DOUBLE:
        case F::TC_UTILDATE:
        case F::TC_SQLDATE:
        case F::TC_TIME:
            return {c, take(8)};
        case F::TC_TIMESTAMP:
        case F::TC_BIGINTEGER:
        case F::TC_BIGDECIMAL:
        case F::TC_STRING:
        case F::TC_USTRING:
            return {c, shortLength()};
        case F::TC_SERIALIZABLE:
        case F::TC_STRINGLONG:
        case F::TC_USTRINGLONG:
        case F::TC_BYTEARRAY:
        case F::TC_SHORTARRAY:
        case F::TC_INTARRAY:
        case F::TC_STRINGARRAY:
            return {c, longLength()};
        default:
            shortLength();
            unknownCode(c);
        }
    }

    // Passes over count fields; false when the body ends first.
    bool skip(int64_t count)
    {
        for (; count > 0; --count) {
            if (atEnd())
                return false;
            next();
        }
        return true;
    }

private:
    uint8_t code() { return need(1), m_body[m_pos++]; }
    Payload shortLength() { return need(1), take(m_body[m_pos++]); }
    Payload longLength()
    {
        need(4);
        const int64_t size = bigEndian(m_body + m_pos, 4);
        m_pos += 4;
        if (size < 0)
            throw MyRangeError(QStringLiteral("MyDataStoreFile: negative field length %1 at %2").arg(size).arg(m_pos));
        return take(qsizetype(size));
    }
    void need(qsizetype size) const
    {
        if (size > m_length - m_pos)
            throw MyRangeError(QStringLiteral("MyDataStoreFile: field at %1 runs past the body of %2 bytes")
                                   .arg(m_pos)
                                   .arg(m_length));
    }
    Payload take(qsizetype size)
    {
        need(size);
        const Payload p{m_pos, size};
        m_pos += size;
        return p;
    }

    const uint8_t *m_body;
    qsizetype m_length;
    qsizetype m_pos = 0;
};

bool isLatin1Text(uint8_t code) { return code == F::TC_STRING || code == F::TC_STRINGLONG; }
bool isUtf16Text(uint8_t code) { return code == F::TC_USTRING || code == F::TC_USTRINGLONG; }

char16_t utf16At(const uint8_t *bytes, qsizetype k) { return char16_t(bytes[2 * k] << 8 | bytes[2 * k + 1]); }

void latin1Into(char16_t *out, const uint8_t *bytes, qsizetype characters)
{
    for (qsizetype k = 0; k < characters; ++k)
        out[k] = bytes[k];
}

// Big-endian UTF-16; an odd last byte is ignored.
void utf16Into(char16_t *out, const uint8_t *bytes, qsizetype characters)
{
    qFromBigEndian<char16_t>(bytes, characters, out);
}

int sign(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

// The order of a text against stored UTF-16, as QString::compare orders two texts.
int compareUtf16(const QString &text, const uint8_t *bytes, qsizetype characters)
{
    const qsizetype common = std::min(text.size(), characters);
    for (qsizetype k = 0; k < common; ++k) {
        const char16_t a = text.at(k).unicode(), b = utf16At(bytes, k);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return sign(int(text.size() > characters) - int(text.size() < characters));
}

// Overwrites slot with the field's value; a text refills the slot's own storage where it can.
void decodeInto(Value &slot, const RawField &field, const uint8_t *payload, const MyDataStoreFileGlobalVariables &state)
{
    const qsizetype size = field.payload.size;
    switch (field.code) {
    case F::TC_BOOLEAN:
        slot = MyDataStoreFile::getBooleanFromBytes(payload);
        break;
    case F::TC_BYTE:
        slot = int64_t(*payload);
        break;
    case F::TC_SHORT:
        slot = bigEndian(payload, 2);
        break;
    case F::TC_INTEGER:
        slot = bigEndian(payload, 4);
        break;
    case F::TC_LONG:
        slot = bigEndian(payload, 8);
        break;
    case F::TC_FLOAT:
        slot = double(std::bit_cast<float>(uint32_t(bigEndian(payload, 4))));
        break;
    case F::TC_DOUBLE:
        slot = std::bit_cast<double>(bigEndian(payload, 8));
        break;
    case F::TC_UTILDATE:
        slot = Date(bigEndian(payload, 8));
        break;
    case F::TC_STRING:
    case F::TC_STRINGLONG:
        latin1Into(slot.refillText(size), payload, size);
        break;
    case F::TC_USTRING:
    case F::TC_USTRINGLONG:
        utf16Into(slot.refillText(size / 2), payload, size / 2);
        break;
    case F::TC_BYTEARRAY:
        slot = QByteArray(reinterpret_cast<const char *>(payload), size);
        break;
    case F::TC_SHORTARRAY:
        slot = MyDataStoreFile::getShortArrayFromBytes(payload, size);
        break;
    case F::TC_INTARRAY:
        slot = MyDataStoreFile::getIntArrayFromBytes(payload, size);
        break;
    case F::TC_STRINGARRAY:
        slot = MyDataStoreFile::getStringArrayFromBytes(state, payload, size);
        break;
    default:
        // Null, in memory, and the kinds the program does not read (dates without a zone, times,
        // timestamps, big numbers, serialised objects).
        slot = Value();
    }
}

} // namespace

MyDataStoreFileReadConvert::MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state)
    : result(std::make_shared<MyVector<Value>>()), m_state(state)
{
}

MyDataStoreFileReadConvert::MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state,
                                                       std::shared_ptr<MyVector<Value>> recycled)
    : result(std::move(recycled)), m_state(state)
{
}

void MyDataStoreFileReadConvert::step1(uint8_t *body, qsizetype length)
{
    F::scramble(body, size_t(length), m_state.rowKey);
    decodeFields(body, length, false);
}

void MyDataStoreFileReadConvert::decodeFields(const uint8_t *body, qsizetype length, bool nested)
{
    // Filled in place: the row is new or recycled, so nobody iterates it yet.
    std::vector<Value> &fields = result->elements();
    FieldReader r(body, length);
    size_t count = 0;
    for (; !r.atEnd(); ++count) {
        const RawField field = r.next();
        if (nested && field.code == F::TC_STRINGARRAY)
            throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a list"));
        if (count == fields.size())
            fields.emplace_back();
        Value &slot = fields[count];
        decodeInto(slot, field, r.at(field.payload), m_state);
        if (nested && !slot.isNull() && !slot.isText())
            throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a value that is not a text"));
    }
    fields.resize(count);
}

std::optional<int> MyDataStoreFileReadConvert::compareField(const MyDataStoreFileGlobalVariables &state,
                                                            const uint8_t *body, qsizetype length, int64_t column,
                                                            const Value &key)
{
    FieldReader r(body, length);
    if (column < 0 || !r.skip(column) || r.atEnd())
        return std::nullopt;
    const RawField field = r.next();
    // The fields after the key are not decoded, but their lengths are checked as a read checks them.
    for (FieldReader rest = r; !rest.atEnd();)
        rest.next();
    const uint8_t *payload = r.at(field.payload);
    const qsizetype size = field.payload.size;
    if (key.isText() && isLatin1Text(field.code))
        return sign(key.toText().compare(QLatin1String(reinterpret_cast<const char *>(payload), size)));
    if (key.isText() && isUtf16Text(field.code))
        return compareUtf16(key.toText(), payload, size / 2);
    Value cell;
    decodeInto(cell, field, payload, state);
    return MyUtilEquality::compare(key, cell);
}

bool MyDataStoreFile::getBooleanFromBytes(const uint8_t *bytes) { return bytes[0] != 0; }

QList<int64_t> MyDataStoreFile::getShortArrayFromBytes(const uint8_t *bytes, qsizetype length)
{
    if (length % 2 != 0)
        throw MyRangeError(QStringLiteral("MyDataStoreFile: a list of 16-bit numbers has %1 bytes").arg(length));
    QList<int64_t> list;
    list.reserve(length / 2);
    for (qsizetype k = 0; k < length; k += 2)
        list.append(int16_t(uint16_t(bytes[k] << 8 | bytes[k + 1])));
    return list;
}

QList<int64_t> MyDataStoreFile::getIntArrayFromBytes(const uint8_t *bytes, qsizetype length)
{
    if (length % 4 != 0)
        throw MyRangeError(QStringLiteral("MyDataStoreFile: a list of 32-bit numbers has %1 bytes").arg(length));
    QList<int64_t> list;
    list.reserve(length / 4);
    for (qsizetype k = 0; k < length; k += 4)
        list.append(int32_t(uint32_t(bytes[k]) << 24 | uint32_t(bytes[k + 1]) << 16 | uint32_t(bytes[k + 2]) << 8 |
                            uint32_t(bytes[k + 3])));
    return list;
}

QStringList MyDataStoreFile::getStringArrayFromBytes(const MyDataStoreFileGlobalVariables &state,
                                                     const uint8_t *bytes, qsizetype length)
{
    if (length < STRINGARRAY_SKIP)
        throw MyRangeError(QStringLiteral("MyDataStoreFile: a text list of %1 bytes").arg(length));
    // The nested body is scrambled once more, so it gets a copy to unscramble.
    std::vector<uint8_t> nested(bytes + STRINGARRAY_SKIP, bytes + length);
    scramble(nested.data(), nested.size(), state.rowKey);
    MyDataStoreFileReadConvert convert(state);
    convert.decodeFields(nested.data(), qsizetype(nested.size()), true);
    QStringList texts;
    texts.reserve(convert.result->size());
    for (const Value &v : *convert.result)
        texts.append(v.isNull() ? QString() : v.toText());
    return texts;
}
