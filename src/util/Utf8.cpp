#include "util/Utf8.h"

#include "util/MyException.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

QString decodeUtf8Strict(const QByteArray &bytes, const QString &what)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw MyFormatError(QStringLiteral("Invalid UTF-8 in ") + what);
    return text;
}

namespace {

// Eight ASCII bytes at once, the bulk of most texts.
bool asciiWord(const uint8_t *in)
{
    uint64_t word;
    std::memcpy(&word, in, sizeof word);
    return (word & 0x8080808080808080ULL) == 0;
}

} // namespace

bool appendUtf8(QString &text, QByteArrayView bytes)
{
    const qsizetype start = text.size();
    // One code unit a byte at most.
    if (text.capacity() < start + bytes.size())
        text.reserve(std::max(text.capacity() * 2, start + bytes.size()));
    text.resize(start + bytes.size());
    char16_t *const first = reinterpret_cast<char16_t *>(text.data()) + start;
    char16_t *out = first;
    const auto *in = reinterpret_cast<const uint8_t *>(bytes.data());
    const uint8_t *const end = in + bytes.size();
    if (bytes.startsWith("\xef\xbb\xbf"))
        in += 3;
    while (in < end) {
        for (; end - in >= 8 && asciiWord(in); in += 8, out += 8)
            for (int i = 0; i < 8; ++i)
                out[i] = in[i];
        for (; in < end && *in < 0x80; ++in)
            *out++ = *in;
        if (in == end)
            break;
        const uint8_t lead = *in++;
        // Two bytes, as the letters of most European languages take, decoded straight away.
        if (lead >= 0xc2 && lead <= 0xdf && in < end && (*in & 0xc0) == 0x80) {
            *out++ = char16_t((lead & 0x1f) << 6 | (*in++ & 0x3f));
            continue;
        }
        // The well-formed sequences: the lead tells the count of continuation bytes and the range
        // of the first, which rules out overlong forms, surrogates and code points past U+10FFFF.
        int more = 0;
        uint8_t low = 0x80, high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            more = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            more = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            more = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        }
        if (more == 0 || end - in < more || in[0] < low || in[0] > high) {
            text.resize(start);
            return false;
        }
        char32_t code = lead & (0x7f >> (more + 1));
        for (int i = 0; i < more; ++i) {
            if ((in[i] & 0xc0) != 0x80) {
                text.resize(start);
                return false;
            }
            code = code << 6 | (in[i] & 0x3f);
        }
        in += more;
        if (code >= 0x10000) {
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
        } else {
            *out++ = char16_t(code);
        }
    }
    text.resize(start + (out - first));
    return true;
}
