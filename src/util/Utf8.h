#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reads bytes as UTF-8; a byte sequence that is not UTF-8 fails with a format error naming what
// was read.
QString decodeUtf8Strict(const QByteArray &bytes, const QString &what);

// Appends UTF-8 bytes to the text, decoded as QStringDecoder(Utf8, Stateless) decodes them (a
// byte order mark at their start dropped), without its cost a call, which is most of the work for
// many short pieces; false, and the text as it was, when the bytes are not UTF-8.
bool appendUtf8(QString &text, QByteArrayView bytes);
