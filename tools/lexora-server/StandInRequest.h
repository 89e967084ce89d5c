#pragma once

#include "lexora-server/LoopbackHttpServer.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// A request as the stand-in reads it off the wire, with decoding code of its own rather than the
// program's, so that one fault cannot hide on both sides. A GET's query values are URL-decoded
// once. A POST's form fields are form-decoded and then URL-decoded once more, since the program
// puts its already encoded query values into the form as they stand; pairs of a POST's own query
// come first. Names and values keep their order; a later pair of the same name wins on lookup.
class StandInRequest {
public:
    // A request the stand-in cannot read: a malformed escape, bytes that are not UTF-8.
    class WireError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Throws WireError.
    explicit StandInRequest(const LoopbackHttpServer::Request &request);

    const QString &method() const { return m_method; }
    // As sent, without the query: "/sync/imagesearch.php".
    const QString &path() const { return m_path; }
    const std::vector<std::pair<QString, QString>> &values() const { return m_values; }
    // The decoded value, or none when the pair is missing.
    std::optional<QString> value(const QString &name) const;
    // value() or "".
    QString plain(const QString &name) const { return value(name).value_or(QString()); }
    // A text value: Base64 of UTF-8, padding optional. "" when the pair is missing or empty;
    // throws WireError when it is not Base64 or not UTF-8.
    QString text(const QString &name) const;

    // "code" and "operation" of a request to "/index.php"; "" on every other path.
    QString code() const;
    QString operation() const;

private:
    QString m_method;
    QString m_path;
    std::vector<std::pair<QString, QString>> m_values;
};
