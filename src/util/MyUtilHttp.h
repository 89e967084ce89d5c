#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>

// What one request may take: a reply larger than maxReplyBytes fails as a damaged reply (reading
// stops at once), and the whole request, retries included, fails once deadlineMs have passed even
// while data keeps trickling in.
struct HttpReplyLimits {
    // Well above any real catalogue, synchronisation or shared-list reply.
    static constexpr int64_t defaultMaxReplyBytes = int64_t(128) << 20;
    static constexpr int64_t defaultDeadlineMs = 5 * 60'000;

    int64_t maxReplyBytes = defaultMaxReplyBytes;
    int64_t deadlineMs = defaultDeadlineMs;
};

// Every request to the servers. A request is one URL that carries its parameters as a query;
// it goes out as a GET, or as a POST whose form fields are that query's pairs. Connection
// failures are retried; status codes and error pages are the caller's business.
class MyUtilHttp {
public:
    // A transfer that receives nothing for this long fails as an input/output error.
    static constexpr int64_t noDataTimeoutMs = 60'000;

    // The response body, whatever the status. A connection failure (MyIoException) is retried
    // up to `retries` more times at once; other failures go to the caller at once.
    static QCoro::Task<QByteArray> getHttpUrlFile(QString url, bool post, int retries, HttpReplyLimits limits = {});
    // A GET whose body, whatever the status, is written to the file at path as it arrives, so a
    // reply of any size takes little memory: no size limit and no deadline, only the no-data
    // time-out; a connection failure is retried like getHttpUrlFile, the file written anew.
    static QCoro::Task<> getHttpUrlToFile(QString url, QString path, int retries);
    // The body read as UTF-8 whatever charset says; "" when none came. Not UTF-8: an error.
    static QCoro::Task<QString> getHttpUrlData(QString url, QString charset, bool post, HttpReplyLimits limits = {});

    // Percent-encodes a value for a query: every character but A-Z a-z 0-9 - _ . ~ becomes the
    // escapes of its UTF-8 bytes, so a value can never add a parameter or cut the query.
    static QString getURLEncoded(const QString &text);
    // Decodes every percent escape and reads the bytes as UTF-8; "+" stays "+". A malformed
    // escape or bytes that are not UTF-8 are an error.
    static QString getURLDecoded(const QString &text);

    // The URL without its user name and password, query and fragment, for every message that is
    // shown or logged: "user:pass@" and a query can carry the e-mail address and the password.
    static QString withoutSecrets(const QString &url);
};
