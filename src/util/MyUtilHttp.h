#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>

// Every request to the servers. A request is one URL that carries its parameters as a query;
// it goes out as a GET, or as a POST whose form fields are that query's pairs. Connection
// failures are retried; status codes and error pages are the caller's business.
class MyUtilHttp {
public:
    // A transfer that receives nothing for this long fails as an input/output error.
    static constexpr int64_t noDataTimeoutMs = 60'000;

    // The response body, whatever the status. A connection failure (MyIoException) is retried
    // up to `retries` more times at once; other failures go to the caller at once.
    static QCoro::Task<QByteArray> getHttpUrlFile(QString url, bool post, int retries);
    // The body read as UTF-8 whatever charset says; "" when none came. Not UTF-8: an error.
    static QCoro::Task<QString> getHttpUrlData(QString url, QString charset, bool post);

    // Percent-encodes a value for a query: every character but A-Z a-z 0-9 - _ . ~ becomes the
    // escapes of its UTF-8 bytes, so a value can never add a parameter or cut the query.
    static QString getURLEncoded(const QString &text);
    // Decodes every percent escape and reads the bytes as UTF-8; "+" stays "+". A malformed
    // escape or bytes that are not UTF-8 are an error.
    static QString getURLDecoded(const QString &text);

    // The URL without its query and fragment, for every message that is shown or logged: a
    // query can carry the e-mail address and the password.
    static QString withoutQuery(const QString &url);
};
