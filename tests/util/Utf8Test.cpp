#include "util/Utf8.h"

#include "support/QtPrinters.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <random>

namespace {

// What Qt's own decoder makes of the bytes, decoded alone: the text, or nothing when they are not
// UTF-8.
std::optional<QString> qtDecoded(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> appended(const QString &before, const QByteArray &bytes)
{
    QString text = before;
    if (!appendUtf8(text, bytes)) {
        EXPECT_EQ(text, before) << "a refused piece leaves the text as it was";
        return std::nullopt;
    }
    return text.sliced(before.size());
}

TEST(Utf8Test, AppendsWhatQtDecodesAndRefusesWhatItRefuses)
{
    struct Case {
        const char *bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii text, longer than eight bytes", true},
        {"\xc2\x80 \xdf\xbf", true},            // the ends of the two-byte range
        {"\xc0\x80", false},                    // overlong
        {"\xc1\xbf", false},                    // overlong
        {"\xe0\x9f\xbf", false},                // overlong three-byte form
        {"\xe0\xa0\x80", true},
        {"\xed\x9f\xbf", true},                 // just below the surrogates
        {"\xed\xa0\x80", false},                // a surrogate
        {"\xef\xbf\xbf", true},                 // a noncharacter is still a character
        {"\xf0\x8f\xbf\xbf", false},            // overlong four-byte form
        {"\xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", true},
        {"\xf4\x90\x80\x80", false},            // past U+10FFFF
        {"\xf5\x80\x80\x80", false},
        {"\xf8\x88\x80\x80\x80", false},        // five-byte forms are gone
        {"abc\xc3", false},                     // cut in a character
        {"\xe2\x82", false},
        {"\x80 stray", false},
        {"\xc3\xa1\x41", true},
        {"\xc3\x41", false},                    // a lead without its continuation
        {"\xef\xbb\xbf" "dropped mark", true},
        {"kept \xef\xbb\xbf mark", true},
        {"\xef\xbb\xbf\xef\xbb\xbf" "one of two", true},
        {"seven b\xc5\x91 across the eight-byte step \xf0\x9f\x98\x80!", true},
    };
    for (const Case &c : cases) {
        const QByteArray bytes(c.bytes);
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        const std::optional<QString> qt = qtDecoded(bytes);
        ASSERT_EQ(qt.has_value(), c.utf8) << "the table agrees with Qt";
        EXPECT_EQ(appended(u"before "_qs, bytes), qt);
    }
    EXPECT_EQ(appended({}, "\xef\xbb\xbf" "a\xc5\x91"), u"a\u0151"_qs);
}

// Short runs of the bytes where decoders go wrong, against Qt's decoder.
TEST(Utf8Test, AgreesWithQtOnRandomBytes)
{
    const uint8_t interesting[] = {'a',  ' ',  0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbb, 0xbf, 0xc0, 0xc2,
                                   0xc3, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xfe, 0xff};
    std::mt19937 random(11);
    int valid = 0;
    for (int run = 0; run < 20'000; ++run) {
        QByteArray bytes;
        for (int i = 0, size = int(random() % 14); i < size; ++i)
            bytes += char(interesting[random() % std::size(interesting)]);
        const std::optional<QString> qt = qtDecoded(bytes);
        valid += qt.has_value();
        ASSERT_EQ(appended(u"x"_qs, bytes), qt) << bytes.toHex(' ').toStdString();
    }
    EXPECT_GT(valid, 1'000) << "the runs hold valid text as well";
}

} // namespace
