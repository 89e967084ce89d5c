#include "util/MyUtilBase64.h"

#include "util/CompatExtensions.h"
#include "util/Utf8.h"

#include <QList>

#include <array>

namespace {

constexpr char standardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The largest position of a wide character the three-byte header can describe.
constexpr qsizetype maxWidePosition = 0xFFFFFF;

[[noreturn]] void invalidBase64(const QString &text)
{
    throw MyFormatError(QStringLiteral("Invalid Base64 text of length %1").arg(text.size()));
}

int standardValue(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

// Strict RFC 4648 decoding: whole groups of four, "=" only as one or two final characters.
QByteArray decodeStandard(const QString &text)
{
    if (text.size() % 4 != 0)
        invalidBase64(text);
    const qsizetype padding = text.endsWith(u"==") ? 2 : text.endsWith(u'=') ? 1 : 0;
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    for (qsizetype i = 0; i < text.size() - padding; ++i) {
        const int v = standardValue(text[i].unicode());
        if (v < 0)
            invalidBase64(text);
        bits = (bits << 6) | uint32_t(v);
        if (++count == 4) {
            out.append(char(bits >> 16)).append(char(bits >> 8)).append(char(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count == 2)
        out.append(char(bits >> 4));
    else if (count == 3)
        out.append(char(bits >> 10)).append(char(bits >> 2));
    return out;
}

QString decodeStandardText(const QString &text)
{
    return decodeUtf8Strict(decodeStandard(text), QStringLiteral("a Base64 text"));
}

std::function<QString()> &passwordKeyReader()
{
    static std::function<QString()> reader;
    return reader;
}

} // namespace

QString MyUtilBase64::officialStringToBase64(const std::optional<QString> &text)
{
    return text ? officialStringToBase64_(String_::getBytes(*text)) : QString();
}

QString MyUtilBase64::officialStringToBase64_(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

QString MyUtilBase64::officialBase64ToString(const QString &text)
{
    try {
        return decodeStandardText(text);
    } catch (const MyFormatError &) {
        return decodeStandardText(text.endsWith(u'=') ? text : text + u'=');
    }
}

std::optional<QString> MyUtilBase64::officialBase64ToString(const std::optional<QString> &text)
{
    return text ? std::optional<QString>(officialBase64ToString(*text)) : std::nullopt;
}

QByteArray MyUtilBase64::officialBase64ToByteArray(const QString &text) { return decodeStandard(text); }

std::optional<QByteArray> MyUtilBase64::officialBase64ToByteArray(const std::optional<QString> &text)
{
    return text ? std::optional<QByteArray>(decodeStandard(*text)) : std::nullopt;
}

QString MyUtilBase64::stringToEncryptedBase64String(const QString &text, const QString &key)
{
    return stringToBase64(encrypt_(text, key));
}

QString MyUtilBase64::encryptedBase64StringToString(const QString &text, const QString &key)
{
    return encrypt_(base64ToString(text), key);
}

std::optional<QString> MyUtilBase64::encryptedBase64StringToString(const std::optional<QString> &text,
                                                                   const QString &key)
{
    return text ? std::optional<QString>(encryptedBase64StringToString(*text, key)) : std::nullopt;
}

QString MyUtilBase64::encrypt_(const QString &text, const QString &key)
{
    if (key.isEmpty())
        throw MyStateError(QStringLiteral("The scrambling key is empty"));
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(char16_t(text[i].unicode() ^ key[i % key.size()].unicode()));
    return out;
}

const QString &MyUtilBase64::secretBase64Chars()
{
    // Shared with the server: changing it makes every scrambled text unreadable.
    static const QString table = QStringLiteral("ISuxFZCQDXK63p7rYW9zweR5qnhBtT-Aa4mOVkEojU0sPid2lMybNvL_1cgH8fJG");
    return table;
}

QString MyUtilBase64::stringToBase64(const QString &text)
{
    QByteArray body;
    body.reserve(text.size());
    QList<qsizetype> widePositions;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 255) {
            widePositions.append(i);
            body.append(char(c >> 8));
        }
        body.append(char(c & 255));
    }
    const QString encodedBody = stringToBase64_(body, secretBase64Chars());
    if (widePositions.isEmpty())
        return encodedBody;
    const qsizetype last = widePositions.last();
    if (last > maxWidePosition)
        throw MyRangeError(QStringLiteral("Text too long for the scrambled form"));
    const int width = last <= 0xFF ? 1 : last <= 0xFFFF ? 2 : 3;
    QByteArray header(1, char(width));
    for (const qsizetype p : widePositions)
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            header.append(char(p >> shift));
    return stringToBase64_(header, secretBase64Chars()) + u'.' + encodedBody;
}

QString MyUtilBase64::base64ToString(const QString &text)
{
    const qsizetype dot = text.indexOf(u'.');
    if (dot < 0)
        return base64ToString2(text, secretBase64Chars());
    const QString header = base64ToString2(text.left(dot), secretBase64Chars());
    const QString body = base64ToString2(text.mid(dot + 1), secretBase64Chars());
    const int width = header.isEmpty() || header[0].unicode() == 0 ? 1 : header[0].unicode();
    QList<int64_t> positions;
    for (qsizetype i = 1; i + width <= header.size(); i += width) {
        int64_t p = 0;
        for (int b = 0; b < width; ++b)
            p = std::min<int64_t>((p << 8) | header[i + b].unicode(), int64_t(1) << 40);  // beyond any text
        positions.append(p);
    }
    QString out;
    out.reserve(body.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (next < positions.size() && positions[next] == out.size() && i + 1 < body.size()) {
            out.append(QChar(char16_t(body[i].unicode() << 8 | body[i + 1].unicode())));
            ++i;
            ++next;
        } else {
            out.append(body[i]);
        }
    }
    return out;
}

QString MyUtilBase64::stringToBase64_(const QByteArray &bytes, const QString &table)
{
    const auto t = [&table](unsigned v) { return table[v]; };
    QString out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (qsizetype i = 0; i < bytes.size(); i += 3) {
        const unsigned b0 = uint8_t(bytes[i]);
        const qsizetype left = bytes.size() - i;
        const unsigned b1 = left > 1 ? uint8_t(bytes[i + 1]) : 0;
        const unsigned b2 = left > 2 ? uint8_t(bytes[i + 2]) : 0;
        out.append(t(b0 >> 2));
        out.append(t(((b0 & 3) << 4) | (b1 >> 4)));
        if (left > 1)
            out.append(t(((b1 & 15) << 2) | (b2 >> 6)));
        if (left > 2)
            out.append(t(b2 & 63));
    }
    return out;
}

QString MyUtilBase64::base64ToString2(const QString &text, const QString &table)
{
    std::array<uint8_t, 256> value{};
    for (qsizetype i = table.size() - 1; i >= 0; --i)  // backwards, so the first match wins
        value[table[i].unicode() & 255] = uint8_t(i);
    const auto s = [&](qsizetype i) -> unsigned { return value[text[i].unicode() & 255]; };
    QString out;
    out.reserve(text.size() / 4 * 3 + 2);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const qsizetype left = text.size() - i;
        const unsigned s1 = s(i);
        const unsigned s2 = left > 1 ? s(i + 1) : 0;
        out.append(QChar(char16_t(((s1 << 2) | (s2 >> 4)) & 255)));
        if (left > 2) {
            const unsigned s3 = s(i + 2);
            out.append(QChar(char16_t(((s2 << 4) | (s3 >> 2)) & 255)));
            if (left > 3)
                out.append(QChar(char16_t(((s3 << 6) | s(i + 3)) & 255)));
        }
    }
    return out;
}

QString MyUtilBase64::defaultPasswordKey() { return QStringLiteral("5ZxeYXuqSjO8w"); }

QString MyUtilBase64::passwordKey()
{
    const auto &reader = passwordKeyReader();
    const QString key = reader ? reader() : QString();
    return key.isEmpty() ? defaultPasswordKey() : key;
}

void MyUtilBase64::setPasswordKeyReader(std::function<QString()> reader) { passwordKeyReader() = std::move(reader); }
