#pragma once

#include <QByteArray>
#include <QString>

// Reads bytes as UTF-8; a byte sequence that is not UTF-8 fails with a format error naming what
// was read.
QString decodeUtf8Strict(const QByteArray &bytes, const QString &what);
