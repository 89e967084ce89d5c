#include "util/Utf8.h"

#include "util/MyException.h"

#include <QStringDecoder>

QString decodeUtf8Strict(const QByteArray &bytes, const QString &what)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw MyFormatError(QStringLiteral("Invalid UTF-8 in ") + what);
    return text;
}
