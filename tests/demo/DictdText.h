#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <zlib.h>

#include <cstdint>
#include <utility>

// A dictd dictionary made by a test or benchmark: an index of headword, offset and length in Base64 digits,
// and the bodies one after another.
struct DictdText {
    QByteArray index;
    QByteArray body;
};

inline QByteArray dictdNumber(int64_t n)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    do {
        out.prepend(digits[n % 64]);
        n /= 64;
    } while (n > 0);
    return out;
}

inline DictdText dictd(const QList<std::pair<QString, QString>> &entries)
{
    DictdText text;
    for (const auto &[headword, body] : entries) {
        const QByteArray bytes = body.toUtf8();
        text.index += headword.toUtf8() + '\t' + dictdNumber(text.body.size()) + '\t' + dictdNumber(bytes.size()) + '\n';
        text.body += bytes;
    }
    return text;
}

inline QByteArray gzip(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

