#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The element texts that carry a game's questions and results: one self-closed element per line,
// values in double quotes, texts as standard Base64 of their UTF-8 bytes.
class GameExchangeText {
public:
    using Attributes = QList<std::pair<QString, QString>>;

    // "<name a="v" b="w" />" and a line feed.
    static QString element(const QString &name, const Attributes &attributes);
    // Standard Base64 with "+", "/" and "=" turned into "-", "_" and ":", so it can stand in a name.
    static QString base64InName(const std::optional<QString> &text);
    // The text that base64InName wrote; a format error when it does not decode.
    static QString textFromName(const QString &nameBase64);
};
