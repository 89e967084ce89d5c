#include "util/MyDataStoreFileReadConvert.h"

#include "util/Date.h"
#include "util/MyDataStoreFile.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyException.h"
#include "util/MyUtilEquality.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using F = MyDataStoreFileFormat;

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

// How a field gives its payload size, by type code: a fixed size, or a 1-byte or 4-byte length
// in front of the payload.
constexpr int8_t SHORT_LENGTH = -1;
constexpr int8_t LONG_LENGTH = -2;
constexpr int8_t UNKNOWN_CODE = -3;
constexpr std::array<int8_t, 256> PAYLOAD_SIZES = [] {
    std::array<int8_t, 256> sizes{};
    sizes.fill(UNKNOWN_CODE);
    const auto set = [&sizes](std::initializer_list<uint8_t> codes, int8_t size) {
        for (const uint8_t c : codes)
            sizes[c] = size;
    };
    set({F::TC_NULL, F::TC_INMEMORY}, 0);
    set({F::TC_BOOLEAN, F::TC_BYTE}, 1);
    set({F::TC_SHORT}, 2);
    set({F::TC_INTEGER, F::TC_FLOAT}, 4);
    set({F::TC_LONG, F::TC_DOUBLE, F::TC_UTILDATE, F::TC_SQLDATE, F::TC_TIME}, 8);
    set({F::TC_TIMESTAMP, F::TC_BIGINTEGER, F::TC_BIGDECIMAL, F::TC_STRING, F::TC_USTRING}, SHORT_LENGTH);
    set({F::TC_SERIALIZABLE, F::TC_STRINGLONG, F::TC_USTRINGLONG, F::TC_BYTEARRAY, F::TC_SHORTARRAY,
         F::TC_INTARRAY, F::TC_STRINGARRAY},
        LONG_LENGTH);
    return sizes;
}();

class FieldReader {
public:
    FieldReader(const uint8_t *body, qsizetype length) : m_body(body), m_length(length) {}

    bool atEnd() const { return m_pos >= m_length; }
    const uint8_t *at(const Payload &p) const { return m_body + p.start; }

    // The next field, its payload's length checked against the body.
    RawField next()
    {
        const uint8_t c = code();
        const int8_t size = PAYLOAD_SIZES[c];
        if (size >= 0)
            return {c, take(size)};
        if (size == SHORT_LENGTH)
            return {c, shortLength()};
        if (size == LONG_LENGTH)
            return {c, longLength()};
        shortLength();
        unknownCode(c);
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
        const int64_t size = qFromBigEndian<int32_t>(m_body + m_pos);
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

// Latin-1 is widened four characters at a time where the machine stores the low byte first:
// each byte moves to the low half of its UTF-16 unit, and the four units form one word.
constexpr bool WIDENS_BY_WORDS = std::endian::native == std::endian::little;

uint64_t widenedFour(const uint8_t *bytes)
{
    uint32_t four = 0;
    std::memcpy(&four, bytes, 4);
    uint64_t wide = four;
    wide = (wide | wide << 16) & 0x0000FFFF0000FFFFull;
    return (wide | wide << 8) & 0x00FF00FF00FF00FFull;
}

// Runs block(k) over blocks of Block characters from k = 0; the last block ends at the end and
// overlaps the one before it, which rewrites the same characters. Shorter texts go one by one.
template <qsizetype Block, typename BlockAt, typename OneAt>
void inBlocks(qsizetype characters, BlockAt block, OneAt one)
{
    if (characters < Block) {
        for (qsizetype k = 0; k < characters; ++k)
            one(k);
        return;
    }
    for (qsizetype k = 0; k + Block < characters; k += Block)
        block(k);
    block(characters - Block);
}

void latin1Into(char16_t *out, const uint8_t *bytes, qsizetype characters)
{
    const auto one = [=](qsizetype k) { out[k] = bytes[k]; };
#ifdef __SSE2__
    if (characters >= 8)
        return inBlocks<8>(characters, [=](qsizetype k) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(bytes + k));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), _mm_unpacklo_epi8(eight, _mm_setzero_si128()));
        }, one);
#endif
    if constexpr (WIDENS_BY_WORDS)
        return inBlocks<4>(characters, [=](qsizetype k) {
            const uint64_t wide = widenedFour(bytes + k);
            std::memcpy(out + k, &wide, 8);
        }, one);
    inBlocks<1>(characters, one, one);
}

// Big-endian UTF-16; an odd last byte is ignored. Where the machine stores the low byte first,
// characters swap their bytes by whole words.
void utf16Into(char16_t *out, const uint8_t *bytes, qsizetype characters)
{
    const auto one = [=](qsizetype k) { out[k] = char16_t(bytes[2 * k] << 8 | bytes[2 * k + 1]); };
#ifdef __SSE2__
    if (characters >= 8)
        return inBlocks<8>(characters, [=](qsizetype k) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + 2 * k));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k),
                             _mm_or_si128(_mm_slli_epi16(eight, 8), _mm_srli_epi16(eight, 8)));
        }, one);
#endif
    if constexpr (WIDENS_BY_WORDS)
        return inBlocks<4>(characters, [=](qsizetype k) {
            uint64_t four = 0;
            std::memcpy(&four, bytes + 2 * k, 8);
            four = (four & 0x00FF00FF00FF00FFull) << 8 | (four >> 8 & 0x00FF00FF00FF00FFull);
            std::memcpy(out + k, &four, 8);
        }, one);
    inBlocks<1>(characters, one, one);
}

int sign(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

// The order of a text against stored characters, as QString::compare orders two texts; charAt
// gives the stored character at an index, and the first `from` characters are known equal.
template <typename CharAt>
int compareStored(const QString &text, qsizetype characters, CharAt charAt, qsizetype from = 0)
{
    const qsizetype common = std::min(text.size(), characters);
    const QChar *chars = text.constData();
    for (qsizetype k = from; k < common; ++k) {
        const char16_t a = chars[k].unicode(), b = charAt(k);
        if (a != b)
            return a < b ? -1 : 1;
    }
    return sign(int(text.size() > characters) - int(text.size() < characters));
}

// Passes equal blocks of four characters as single words before comparing one by one.
int compareLatin1(const QString &text, const uint8_t *bytes, qsizetype characters)
{
    const qsizetype common = std::min(text.size(), characters);
    qsizetype k = 0;
    if constexpr (WIDENS_BY_WORDS) {
        for (; k + 4 <= common; k += 4) {
            uint64_t four = 0;
            std::memcpy(&four, text.constData() + k, 8);
            if (four != widenedFour(bytes + k))
                break;
        }
    }
    return compareStored(text, characters, [bytes](qsizetype at) { return char16_t(bytes[at]); }, k);
}

// Overwrites slot with the field's value; a text refills the slot's own storage where it can.
// Inline: it runs for every field of every row.
Q_ALWAYS_INLINE void decodeInto(Value &slot, const RawField &field, const uint8_t *payload, const MyDataStoreFileGlobalVariables &state)
{
    const qsizetype size = field.payload.size;
    switch (field.code) {
    case F::TC_BOOLEAN:
        slot.overwrite(MyDataStoreFile::getBooleanFromBytes(payload));
        break;
    case F::TC_BYTE:
        slot.overwrite(int64_t(*payload));
        break;
    case F::TC_SHORT:
        slot.overwrite(int64_t(qFromBigEndian<int16_t>(payload)));
        break;
    case F::TC_INTEGER:
        slot.overwrite(int64_t(qFromBigEndian<int32_t>(payload)));
        break;
    case F::TC_LONG:
        slot.overwrite(int64_t(qFromBigEndian<int64_t>(payload)));
        break;
    case F::TC_FLOAT:
        slot.overwrite(double(std::bit_cast<float>(qFromBigEndian<uint32_t>(payload))));
        break;
    case F::TC_DOUBLE:
        slot.overwrite(std::bit_cast<double>(qFromBigEndian<uint64_t>(payload)));
        break;
    case F::TC_UTILDATE:
        slot.overwrite(Date(qFromBigEndian<int64_t>(payload)));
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

void MyDataStoreFileReadConvert::step1(uint8_t *body, qsizetype length)
{
    F::scramble(body, size_t(length), m_state.rowKey);
    decode(body, length);
}

void MyDataStoreFileReadConvert::decode(const uint8_t *body, qsizetype length) { decodeFields<false>(body, length); }

template <bool Nested> void MyDataStoreFileReadConvert::decodeFields(const uint8_t *body, qsizetype length)
{
    // Filled in place: the row is new or recycled, so nobody iterates it yet.
    std::vector<Value> &fields = result->elements();
    FieldReader r(body, length);
    size_t count = 0;
    size_t filled = fields.size();
    for (; !r.atEnd(); ++count) {
        const RawField field = r.next();
        if (Nested && field.code == F::TC_STRINGARRAY)
            throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a list"));
        if (count == filled) {
            fields.emplace_back();
            ++filled;
        }
        Value &slot = fields[count];
        decodeInto(slot, field, r.at(field.payload), m_state);
        if (Nested && !slot.isNull() && !slot.isText())
            throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a value that is not a text"));
    }
    if (count < filled)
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
        return compareLatin1(key.toText(), payload, size);
    if (key.isText() && isUtf16Text(field.code))
        return compareStored(key.toText(), size / 2,
                             [payload](qsizetype k) { return qFromBigEndian<char16_t>(payload + 2 * k); });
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
    convert.decodeFields<true>(nested.data(), qsizetype(nested.size()));
    QStringList texts;
    texts.reserve(convert.result->size());
    for (const Value &v : *convert.result)
        texts.append(v.isNull() ? QString() : v.toText());
    return texts;
}
