#include "util/MyDataStoreFileFormat.h"
#include "util/MyDataStoreFileGlobalVariables.h"
#include "util/MyDataStoreFileReadConvert.h"
#include "util/MyException.h"
#include "util/TableFileWriter.h"

#include "support/SettableClock.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using F = MyDataStoreFileFormat;
using Field = TableFileWriter::Field;

MyDataStoreFileGlobalVariables keyedState()
{
    MyDataStoreFileGlobalVariables state;
    state.rowKey = F::ROW_KEY;
    state.pointerKey = F::POINTER_KEY;
    return state;
}

// Decodes a plain (unscrambled) body the way the reader does: scramble, then step1.
MyVector<Value> decodePlain(std::vector<uint8_t> body)
{
    F::scramble(body.data(), body.size(), F::ROW_KEY);
    const MyDataStoreFileGlobalVariables state = keyedState();
    MyDataStoreFileReadConvert convert(state);
    convert.step1(body.data(), qsizetype(body.size()));
    return *convert.result;
}

std::vector<uint8_t> plainBody(const QList<Field> &fields)
{
    std::vector<uint8_t> body;
    for (const Field &f : fields) {
        body.push_back(f.code);
        body.insert(body.end(), f.encoded.begin(), f.encoded.end());
    }
    return body;
}

TEST(MyDataStoreFileReadConvert, DecodesTheTwoColumnExample)
{
    const std::vector<uint8_t> example = {0x49, 0x00, 0x00, 0x00, 0x2A, 0x53, 0x02, 0x61, 0x62};
    const MyVector<Value> row = decodePlain(example);
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row.get(0), Value(42));
    EXPECT_EQ(row.get(1), Value(u"ab"));
    // The writer produces exactly these bytes, so reader and writer agree on the format.
    EXPECT_EQ(plainBody({Field::integer(42), Field::text(QStringLiteral("ab"))}), example);
}

TEST(MyDataStoreFileReadConvert, ScramblingTwiceGivesTheBytesBack)
{
    std::vector<uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const std::vector<uint8_t> original = bytes;
    F::scramble(bytes.data(), bytes.size(), F::ROW_KEY);
    EXPECT_NE(bytes, original);
    EXPECT_EQ(bytes[0], original[0] ^ F::ROW_KEY[1]);   // the first byte uses key position 1
    EXPECT_EQ(bytes[14], original[14] ^ F::ROW_KEY[0]);  // and the count wraps to 0
    F::scramble(bytes.data(), bytes.size(), F::ROW_KEY);
    EXPECT_EQ(bytes, original);
}

// Whole turns of the key and the bytes after them: every length and both keys follow the byte rule.
// Eight turns make whole words, so two of those reach every word at every position of the key.
template <size_t N> void expectByteRule(const std::array<uint8_t, N> &key)
{
    for (size_t size = 0; size <= 2 * 8 * N + 9; ++size) {
        std::vector<uint8_t> bytes(size);
        for (size_t k = 0; k < size; ++k)
            bytes[k] = uint8_t(k * 37 + 11);
        std::vector<uint8_t> expected = bytes;
        for (size_t k = 0; k < size; ++k)
            expected[k] ^= key[(k + 1) % N];
        // Into other bytes, as a record copied out of a map: the same rule, and nothing past size.
        std::vector<uint8_t> copy(size + 1, 0xEE);
        F::scrambleInto(copy.data(), bytes.data(), size, F::KeyTurn<N>(key));
        F::scramble(bytes.data(), bytes.size(), key);
        EXPECT_EQ(bytes, expected) << "key length " << N << ", " << size << " bytes";
        EXPECT_EQ(std::vector<uint8_t>(copy.begin(), copy.end() - 1), expected) << "apart, " << size << " bytes";
        EXPECT_EQ(copy.back(), 0xEE) << "apart, " << size << " bytes";
    }
}

TEST(MyDataStoreFileReadConvert, ScramblingFollowsTheByteRuleAtEveryLength)
{
    expectByteRule(F::ROW_KEY);
    expectByteRule(F::POINTER_KEY);
}

struct CodeCase {
    const char *name;
    Field field;
    Value expected;
};

class TypeCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TypeCodeTest, DecodesToItsValue)
{
    const CodeCase &c = GetParam();
    installSettableClock(1'234'567'000'000);
    // A trailing field checks that the decoder stopped exactly at the end of the payload.
    const MyVector<Value> row = decodePlain(plainBody({c.field, Field::integer(7)}));
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row.get(0), c.expected) << row.get(0).toString().toStdString();
    EXPECT_EQ(row.get(0).kind(), c.expected.kind());
    EXPECT_EQ(row.get(1), Value(7));
}

const QString wide = QStringLiteral("\u0151r\u00fclt \u4e2d");

INSTANTIATE_TEST_SUITE_P(
    EveryCode, TypeCodeTest,
    ::testing::Values(
        CodeCase{"null", Field::null(), Value()}, CodeCase{"in memory", Field::inMemory(), Value()},
        CodeCase{"boolean false", Field::boolean(false), Value(false)},
        CodeCase{"boolean any other byte", Field::raw(F::TC_BOOLEAN, QByteArray(1, '\x07')), Value(true)},
        CodeCase{"byte FF is 255", Field::raw(F::TC_BYTE, QByteArray(1, '\xFF')), Value(255)},
        CodeCase{"short FFFE is -2", Field::raw(F::TC_SHORT, QByteArray("\xFF\xFE", 2)), Value(-2)},
        CodeCase{"integer FFFFFFFE is -2", Field::raw(F::TC_INTEGER, QByteArray("\xFF\xFF\xFF\xFE", 4)), Value(-2)},
        CodeCase{"long", Field::longInt(-5'000'000'000), Value(int64_t(-5'000'000'000))},
        CodeCase{"float widens", Field::real32(1.5), Value(1.5)},
        CodeCase{"double", Field::real64(-0.1), Value(-0.1)},
        CodeCase{"date", Field::date(86'400'000), Value(Date(86'400'000))},
        CodeCase{"date 0 is now", Field::date(0), Value(Date::fromMicroseconds(1'234'567'000'000))},
        CodeCase{"sql date skipped", Field::skipped(F::TC_SQLDATE, QByteArray(8, '\1')), Value()},
        CodeCase{"time skipped", Field::skipped(F::TC_TIME, QByteArray(8, '\1')), Value()},
        CodeCase{"timestamp skipped", Field::skipped(F::TC_TIMESTAMP, QByteArray(3, '\1')), Value()},
        CodeCase{"big integer skipped", Field::skipped(F::TC_BIGINTEGER, QByteArray(2, '\1')), Value()},
        CodeCase{"big decimal skipped", Field::skipped(F::TC_BIGDECIMAL, QByteArray()), Value()},
        CodeCase{"serializable skipped", Field::skipped(F::TC_SERIALIZABLE, QByteArray(300, '\1')), Value()},
        CodeCase{"empty 8 bit text is not null", Field::text8(QString()), Value(QString(u""_qs))},
        CodeCase{"8 bit text maps bytes to characters", Field::raw(F::TC_STRING, QByteArray("\x02\xE9\xFF", 3)),
                 Value(QStringLiteral("\u00e9\u00ff"))},
        CodeCase{"8 bit text past whole blocks of four",
                 Field::raw(F::TC_STRING, QByteArray("\x09\xE9\xFF\x80\x41\xF6\x7F\xA0\x01\xFE", 10)),
                 Value(QStringLiteral("\u00e9\u00ff\u0080A\u00f6\u007f\u00a0\u0001\u00fe"))},
        CodeCase{"long 8 bit text", Field::text8(QString(300, u'x'), true), Value(QString(300, u'x'))},
        CodeCase{"16 bit text", Field::text16(wide), Value(wide)},
        CodeCase{"16 bit text odd byte ignored", Field::text16OddByte(QStringLiteral("a")), Value(u"a")},
        CodeCase{"long 16 bit text", Field::text16(wide, true), Value(wide)},
        CodeCase{"byte list", Field::byteArray(QByteArray("\x00\xFF\x10", 3)), Value(QByteArray("\x00\xFF\x10", 3))},
        CodeCase{"short list", Field::shorts({1, -2, 32767}), Value(QList<int64_t>{1, -2, 32767})},
        CodeCase{"int list", Field::ints({-1, 70000}), Value(QList<int64_t>{-1, 70000})},
        CodeCase{"text list nested and scrambled twice",
                 Field::textList({Field::text(QStringLiteral("a")), Field::null(), Field::text16(wide)}),
                 Value(QStringList{QStringLiteral("a"), QString(), wide})}),
    [](const auto &info) { return testName(info.param.name); });

// Texts are converted in blocks, the last block overlapping the one before it: every length up to
// a few blocks, with a different character at each place, must come back exactly.
TEST(MyDataStoreFileReadConvert, TextsOfEveryLengthDecodeExactly)
{
    for (qsizetype length = 0; length <= 20; ++length) {
        QString latin1, utf16;
        for (qsizetype k = 0; k < length; ++k) {
            latin1 += QChar(char16_t(0xA0 + k));
            utf16 += QChar(char16_t(0x0150 + 0x101 * k));
        }
        const MyVector<Value> row = decodePlain(plainBody({Field::text8(latin1), Field::text16(utf16), Field::integer(7)}));
        ASSERT_EQ(row.size(), 3) << length;
        EXPECT_EQ(row.get(0), Value(latin1)) << length;
        EXPECT_EQ(row.get(1), Value(utf16)) << length;
        EXPECT_EQ(row.get(2), Value(7)) << length;
    }
}

struct DamageCase {
    const char *name;
    std::vector<uint8_t> body;
    const char *message;  // the start of the error message
};

class DamagedBodyTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedBodyTest, FailsWithAnErrorNotACrash)
{
    const DamageCase &c = GetParam();
    try {
        decodePlain(c.body);
        FAIL() << "decoded a damaged body";
    } catch (const MyException &e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.message))) << e.message().toStdString();
    }
}

std::vector<uint8_t> nestedList(const QList<Field> &items)
{
    return plainBody({Field::textList(items)});
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DamagedBodyTest,
    ::testing::Values(
        DamageCase{"unknown code", {0x7A, 0x00}, "MyDataStoreFile.readRow  tip:z  tip:z"},
        DamageCase{"fixed payload past the end", {0x49, 0x00, 0x00}, "MyDataStoreFile: field at 1 runs past"},
        DamageCase{"short length past the end", {0x53, 0x05, 0x61}, "MyDataStoreFile: field at 2 runs past"},
        DamageCase{"negative long length", {0x3E, 0xFF, 0xFF, 0xFF, 0xFE}, "MyDataStoreFile: negative field length"},
        DamageCase{"huge long length", {0x79, 0x7F, 0xFF, 0xFF, 0xFF, 0x00}, "MyDataStoreFile: field at 5 runs past"},
        DamageCase{"odd short list", {0x72, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x02}, "MyDataStoreFile: a list of 16-bit"},
        DamageCase{"int list not a multiple of four", {0x6A, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01},
                   "MyDataStoreFile: a list of 32-bit"},
        DamageCase{"text list shorter than its skip", {0x67, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00},
                   "MyDataStoreFile: a text list of 2 bytes"},
        DamageCase{"text list with a number", nestedList({Field::integer(1)}), "MyDataStoreFile: a text list holds a value"},
        DamageCase{"text list inside a text list", nestedList({Field::textList({})}),
                   "MyDataStoreFile: a text list holds a list"}),
    [](const auto &info) { return testName(info.param.name); });

} // namespace
