#include "lexora-server/StandInRequest.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QString utf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw StandInRequest::WireError("a value is not UTF-8");
    return text;
}

// Every "%XY" becomes its byte; with plusIsSpace (form encoding) a "+" is a space.
QByteArray percentDecoded(const QByteArray &in, bool plusIsSpace)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%') {
            const int high = i + 2 < in.size() ? hexValue(in[i + 1]) : -1;
            const int low = i + 2 < in.size() ? hexValue(in[i + 2]) : -1;
            if (high < 0 || low < 0)
                throw StandInRequest::WireError("a malformed percent escape");
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The pairs of "a=1&b=2": a value runs from the first "=" to the end of its pair.
std::vector<std::pair<QByteArray, QByteArray>> pairsOf(const QByteArray &text)
{
    std::vector<std::pair<QByteArray, QByteArray>> pairs;
    for (const QByteArray &pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        pairs.emplace_back(eq < 0 ? pair : pair.left(eq), eq < 0 ? QByteArray() : pair.mid(eq + 1));
    }
    return pairs;
}

} // namespace

StandInRequest::StandInRequest(const LoopbackHttpServer::Request &request)
    : m_method(QString::fromLatin1(request.method)), m_path(request.path)
{
    for (const auto &[name, value] : pairsOf(request.query.toUtf8()))
        m_values.emplace_back(utf8(percentDecoded(name, false)), utf8(percentDecoded(value, false)));
    if (request.method == "POST" && request.contentType.startsWith("application/x-www-form-urlencoded"))
        for (const auto &[name, value] : pairsOf(request.body))
            m_values.emplace_back(utf8(percentDecoded(percentDecoded(name, true), false)),
                                  utf8(percentDecoded(percentDecoded(value, true), false)));
}

std::optional<QString> StandInRequest::value(const QString &name) const
{
    for (auto it = m_values.rbegin(); it != m_values.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

QString StandInRequest::text(const QString &name) const
{
    const QByteArray encoded = plain(name).toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw WireError("a text value is not Base64");
    return utf8(*decoded);
}

QString StandInRequest::code() const { return m_path == u"/index.php" ? plain(u"code"_s) : QString(); }

QString StandInRequest::operation() const { return m_path == u"/index.php" ? plain(u"operation"_s) : QString(); }
