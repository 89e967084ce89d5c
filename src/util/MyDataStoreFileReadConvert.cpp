#include "util/MyDataStoreFileReadConvert.h"

#include "util/Date.h"
#include "util/MyDataStoreFile.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyException.h"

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

class FieldReader {
public:
    FieldReader(const uint8_t *body, qsizetype length) : m_body(body), m_length(length) {}

    bool atEnd() const { return m_pos >= m_length; }
    uint8_t code() { return need(1), m_body[m_pos++]; }
    Payload fixed(qsizetype size) { return take(size); }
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
    const uint8_t *at(const Payload &p) const { return m_body + p.start; }

private:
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

// The text is already sized to the field's characters.
QString latin1Into(QString text, const uint8_t *bytes)
{
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype k = 0; k < text.size(); ++k)
        out[k] = bytes[k];
    return text;
}

[[noreturn]] void unknownCode(uint8_t code)
{
    const QChar c(code);
    throw MyException(QStringLiteral("MyDataStoreFile.readRow  tip:") + c + QStringLiteral("  tip:") + c);
}

} // namespace

MyDataStoreFileReadConvert::MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state)
    : result(std::make_shared<MyVector<Value>>()), m_state(state)
{
}

MyDataStoreFileReadConvert::MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state,
                                                       std::shared_ptr<MyVector<Value>> recycled,
                                                       std::vector<Value> &spare)
    : result(std::move(recycled)), m_spare(&spare), m_state(state)
{
    spare.swap(result->elements());
    result->elements().clear();
}

MyDataStoreFileReadConvert::~MyDataStoreFileReadConvert()
{
    if (m_spare)
        m_spare->clear();
}

QString MyDataStoreFileReadConvert::storageForText(qsizetype length)
{
    const size_t field = result->elements().size();
    QString text = m_spare && field < m_spare->size() ? (*m_spare)[field].takeText() : QString();
    // A text still shared with a caller's copy detaches here; the caller keeps its own.
    text.resize(length);
    return text;
}

void MyDataStoreFileReadConvert::step1(uint8_t *body, qsizetype length)
{
    F::scramble(body, size_t(length), m_state.rowKey);
    decodeFields(body, length, false);
}

void MyDataStoreFileReadConvert::decodeFields(const uint8_t *body, qsizetype length, bool nested)
{
    // Built in place: the row is new, so nobody iterates it yet.
    std::vector<Value> &fields = result->elements();
    const auto put = [&fields](auto &&value) { fields.emplace_back(std::forward<decltype(value)>(value)); };
    FieldReader r(body, length);
    while (!r.atEnd()) {
        const uint8_t code = r.code();
        switch (code) {
        case F::TC_NULL:
        case F::TC_INMEMORY:
            put(Value());
            break;
        case F::TC_BOOLEAN:
            put(MyDataStoreFile::getBooleanFromBytes(r.at(r.fixed(1))));
            break;
        case F::TC_BYTE:
            put(int64_t(*r.at(r.fixed(1))));
            break;
        case F::TC_SHORT:
            put(bigEndian(r.at(r.fixed(2)), 2));
            break;
        case F::TC_INTEGER:
            put(bigEndian(r.at(r.fixed(4)), 4));
            break;
        case F::TC_LONG:
            put(bigEndian(r.at(r.fixed(8)), 8));
            break;
        case F::TC_FLOAT:
            put(double(std::bit_cast<float>(uint32_t(bigEndian(r.at(r.fixed(4)), 4)))));
            break;
        case F::TC_DOUBLE:
            put(std::bit_cast<double>(bigEndian(r.at(r.fixed(8)), 8)));
            break;
        case F::TC_UTILDATE:
            put(Date(bigEndian(r.at(r.fixed(8)), 8)));
            break;
        case F::TC_SQLDATE:
        case F::TC_TIME:
            r.fixed(8);
            put(Value());
            break;
        case F::TC_TIMESTAMP:
        case F::TC_BIGINTEGER:
        case F::TC_BIGDECIMAL:
            r.shortLength();
            put(Value());
            break;
        case F::TC_SERIALIZABLE:
            r.longLength();
            put(Value());
            break;
        case F::TC_STRING:
        case F::TC_STRINGLONG: {
            const Payload p = code == F::TC_STRING ? r.shortLength() : r.longLength();
            put(latin1Into(storageForText(p.size), r.at(p)));
            break;
        }
        case F::TC_USTRING:
        case F::TC_USTRINGLONG: {
            const Payload p = code == F::TC_USTRING ? r.shortLength() : r.longLength();
            put(MyDataStoreFile::getUStringFromBytes(r.at(p), p.size, storageForText(p.size / 2)));
            break;
        }
        case F::TC_BYTEARRAY: {
            const Payload p = r.longLength();
            put(QByteArray(reinterpret_cast<const char *>(r.at(p)), p.size));
            break;
        }
        case F::TC_SHORTARRAY: {
            const Payload p = r.longLength();
            put(MyDataStoreFile::getShortArrayFromBytes(r.at(p), p.size));
            break;
        }
        case F::TC_INTARRAY: {
            const Payload p = r.longLength();
            put(MyDataStoreFile::getIntArrayFromBytes(r.at(p), p.size));
            break;
        }
        case F::TC_STRINGARRAY: {
            const Payload p = r.longLength();
            if (nested)
                throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a list"));
            put(MyDataStoreFile::getStringArrayFromBytes(m_state, r.at(p), p.size));
            break;
        }
        default:
            r.shortLength();
            unknownCode(code);
        }
        if (nested && !result->elements().back().isNull() && !result->elements().back().isText())
            throw MyStateError(QStringLiteral("MyDataStoreFile: a text list holds a value that is not a text"));
    }
}

bool MyDataStoreFile::getBooleanFromBytes(const uint8_t *bytes) { return bytes[0] != 0; }

QString MyDataStoreFile::getUStringFromBytes(const uint8_t *bytes, qsizetype length, QString storage)
{
    storage.resize(length / 2);
    char16_t *out = reinterpret_cast<char16_t *>(storage.data());
    for (qsizetype k = 0; k < length / 2; ++k)
        out[k] = char16_t(bytes[2 * k] << 8 | bytes[2 * k + 1]);
    return storage;
}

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
