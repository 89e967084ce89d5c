#pragma once

#include "util/MyException.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <iterator>
#include <optional>

// Base64 in two forms. The standard one (RFC 4648, with padding) carries every value that travels
// to and from the server. The program's own one uses its own 64-character table, writes no padding
// and carries characters above 255 through a header of their positions; with a short key it
// scrambles texts such as the account password. Last, the in-place exclusive-or of a range of a
// byte list with a cycling key, as the table files use it.
class MyUtilBase64 {
public:
    // --- standard Base64 of UTF-8 texts and of bytes
    // "" for a missing text.
    static QString officialStringToBase64(const std::optional<QString> &text);
    static QString officialStringToBase64_(const QByteArray &bytes);
    // Decodes as UTF-8; a text that fails is tried once more with one "=" added, then the format
    // error goes to the caller.
    static QString officialBase64ToString(const QString &text);
    static std::optional<QString> officialBase64ToString(const std::optional<QString> &text);
    // A text that is not padded standard Base64 raises a format error.
    static QByteArray officialBase64ToByteArray(const QString &text);
    static std::optional<QByteArray> officialBase64ToByteArray(const std::optional<QString> &text);

    // --- keyed scrambling in the own form
    static QString stringToEncryptedBase64String(const QString &text, const QString &key);
    static QString encryptedBase64StringToString(const QString &text, const QString &key);
    static std::optional<QString> encryptedBase64StringToString(const std::optional<QString> &text,
                                                                const QString &key);
    // Character i exclusive-or key character (i modulo the key length); its own inverse. The key
    // must not be empty.
    static QString encrypt_(const QString &text, const QString &key);

    // --- the own form
    static const QString &secretBase64Chars();
    static QString stringToBase64(const QString &text);
    static QString base64ToString(const QString &text);
    // Bytes in groups of three to four characters of the table; no padding.
    static QString stringToBase64_(const QByteArray &bytes, const QString &table);
    // One character (0 to 255) per decoded byte; characters not in the table count as 0.
    static QString base64ToString2(const QString &text, const QString &table);

    // --- the key of the account password: a setting, with the built-in key as its default
    static constexpr const char *passwordKeySetting = "PASSWORD_SCRAMBLE_KEY";
    static QString defaultPasswordKey();
    // The setting's value once the settings store has installed its reader, else the default;
    // an empty stored value falls back to the default, as no text can be scrambled with it.
    static QString passwordKey();
    static void setPasswordKeyReader(std::function<QString()> reader);

    // Exclusive-or of list[from .. end) with the key, in place: the end is the list's length, or
    // `to` when it is not -1 and lies below the length. The key index advances before each use and
    // wraps, so the first element takes key[1] (key[0] for a one-entry key). Its own inverse.
    template <typename List, typename Key>
    static void encrypt(List &list, qsizetype from, qsizetype to, const Key &key)
    {
        const qsizetype keyLength = qsizetype(std::size(key));
        if (keyLength == 0)
            return;
        if (from < 0)
            throw MyRangeError(QStringLiteral("Invalid start index: %1").arg(from));
        const qsizetype size = qsizetype(std::size(list));
        const qsizetype end = to != -1 && to < size ? to : size;
        if (from >= end)
            return;
        auto *data = std::data(list);
        const auto *keyData = std::data(key);
        qsizetype k = 0;
        for (qsizetype i = from; i < end; ++i) {
            if (++k == keyLength)
                k = 0;
            data[i] ^= keyData[k];
        }
    }
};
