#include "util/MyUtilHttp.h"

#include "platform/PlatformRegistry.h"
#include "platform/Scheduler.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/Utf8.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using FormFields = std::vector<std::pair<QString, QString>>;

// Never destroyed by a static destructor: that runs after the application object is gone, when
// the connections of an aborted request can no longer be torn down.
QNetworkAccessManager &network()
{
    static auto *manager = new QNetworkAccessManager;
    return *manager;
}

// The query's pairs as they stand (no decoding); a later name replaces an earlier value. A
// value runs to the end of its pair, so "=" inside it (Base64 padding) survives.
FormFields formFields(const QString &query)
{
    FormFields fields;
    for (const QString &pair : query.split(u'&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf(u'=');
        QString name = eq < 0 ? pair : pair.left(eq);
        QString value = eq < 0 ? QString() : pair.mid(eq + 1);
        const auto same = std::find_if(fields.begin(), fields.end(), [&](const auto &f) { return f.first == name; });
        if (same != fields.end())
            same->second = std::move(value);
        else
            fields.emplace_back(std::move(name), std::move(value));
    }
    return fields;
}

QByteArray formBody(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

bool isConnectionFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// Qt's own error texts quote the whole URL; keep their wording but never a query or a password.
QString cleanErrorText(const QString &text)
{
    static const QRegularExpression query(u"\\?[^\\s\"']*"_s);
    static const QRegularExpression userInfo(u"//[^/\\s\"'@]*@"_s);
    return QString(text).remove(query).replace(userInfo, u"//"_s);
}

QString connectionFailureText(const QString &detail, const QString &url)
{
    return MyUtil::fordit2(u"Please check your internet connection and try it again!"_s) + u" ("_s + detail + u", "_s +
           MyUtilHttp::withoutSecrets(url) + u')';
}

// Replies are read as they arrive, so the limit holds before the data is in memory.
constexpr qint64 readBufferBytes = 256 * 1024;

// Aborts the watched reply when its delay passes; starting it again restarts the delay.
class AbortTimer {
public:
    AbortTimer() = default;
    ~AbortTimer() { stop(); }
    AbortTimer(const AbortTimer &) = delete;
    AbortTimer &operator=(const AbortTimer &) = delete;

    void watch(QNetworkReply *reply) { m_reply = reply; }
    void start(int64_t ms)
    {
        stop();
        m_timer = PlatformRegistry::scheduler().postDelayed(
            [this] {
                m_timer.reset();
                m_fired = true;
                if (m_reply)
                    m_reply->abort();
            },
            ms);
    }
    void stop()
    {
        if (m_timer)
            PlatformRegistry::scheduler().cancel(*m_timer);
        m_timer.reset();
    }
    bool fired() const { return m_fired; }

private:
    std::optional<Scheduler::TimerId> m_timer;
    QPointer<QNetworkReply> m_reply;
    bool m_fired = false;
};

// The one deadline of a request over all its attempts: when it passes, the attempt in flight is
// aborted and no other one starts.
class RequestDeadline {
public:
    explicit RequestDeadline(int64_t ms) : m_ms(ms) { m_timer.start(ms); }

    void watch(QNetworkReply *reply) { m_timer.watch(reply); }
    bool passed() const { return m_timer.fired(); }
    int64_t ms() const { return m_ms; }

private:
    int64_t m_ms;
    AbortTimer m_timer;
};

// Reads one reply as it arrives and aborts it when no data moves for the no-data time-out (every
// progress restarts it) or when it grows past its size limit.
class ReplyReader {
public:
    ReplyReader(QNetworkReply *reply, int64_t maxBytes) : m_reply(reply), m_maxBytes(maxBytes)
    {
        m_silence.watch(reply);
        reply->setReadBufferSize(readBufferBytes);
        const auto restart = [this] { arm(); };
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, restart);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restart);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] {
            arm();
            checkDeclaredLength();
        });
        QObject::connect(reply, &QIODevice::readyRead, reply, [this] { readAvailable(); });
        arm();
    }
    ~ReplyReader()
    {
        m_silence.stop();
        if (m_reply)
            m_reply->disconnect();
    }
    ReplyReader(const ReplyReader &) = delete;
    ReplyReader &operator=(const ReplyReader &) = delete;

    bool silent() const { return m_silence.fired(); }
    bool tooLarge() const { return m_tooLarge; }
    // The whole body once the reply finished.
    QByteArray takeBody()
    {
        readAvailable();
        return std::move(m_body);
    }

private:
    void checkDeclaredLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            refuse();
    }
    void readAvailable()
    {
        if (m_tooLarge || !m_reply)
            return;
        if (m_body.size() + m_reply->bytesAvailable() > m_maxBytes) {
            refuse();
            return;
        }
        m_body += m_reply->readAll();
    }
    void refuse()
    {
        m_tooLarge = true;
        m_body.clear();
        m_reply->abort();
    }
    void arm() { m_silence.start(MyUtilHttp::noDataTimeoutMs); }

    QPointer<QNetworkReply> m_reply;
    int64_t m_maxBytes;
    QByteArray m_body;
    AbortTimer m_silence;
    bool m_tooLarge = false;
};

// Replies are deleted from the event loop: the coroutine resumes inside the reply's own signal.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

QCoro::Task<QByteArray> sendOnce(QString url, bool post, int64_t maxBytes, RequestDeadline &deadline)
{
    QString target = url;
    FormFields fields;
    const qsizetype question = url.indexOf(u'?');
    if (post && question >= 0) {
        target = url.left(question);
        fields = formFields(url.mid(question + 1));
    }
    const QUrl qurl(target, QUrl::StrictMode);
    if (!qurl.isValid() || qurl.scheme().isEmpty())
        throw MyException(u"Malformed URL: "_s + MyUtilHttp::withoutSecrets(url));

    QNetworkRequest request(qurl);
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded; charset=UTF-8"_s);
        reply.reset(network().post(request, formBody(fields)));
    } else {
        reply.reset(network().get(request));
    }
    ReplyReader reader(reply.get(), maxBytes);
    deadline.watch(reply.get());
    co_await reply.get();

    if (reader.tooLarge())
        throw MyFormatError(u"Damaged reply from "_s + MyUtilHttp::withoutSecrets(url) + u": larger than "_s +
                            QString::number(maxBytes) + u" bytes"_s);
    if (deadline.passed())
        throw MyIoException(connectionFailureText(
            u"no complete reply within "_s + QString::number(deadline.ms() / 1000) + u" seconds"_s, url));
    if (reader.silent())
        throw MyIoException(connectionFailureText(u"no data for 60 seconds"_s, url));
    const QNetworkReply::NetworkError error = reply->error();
    // A connection that breaks in the middle of an answer is a failure too.
    if (isConnectionFailure(error))
        throw MyIoException(connectionFailureText(cleanErrorText(reply->errorString()), url));
    // An error status is an answer: the caller reads the error page.
    if (error == QNetworkReply::NoError || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_return reader.takeBody();
    throw MyException(u"HTTP request failed: "_s + cleanErrorText(reply->errorString()) + u", "_s +
                      MyUtilHttp::withoutSecrets(url));
}

} // namespace

QCoro::Task<QByteArray> MyUtilHttp::getHttpUrlFile(QString url, bool post, int retries, HttpReplyLimits limits)
{
    RequestDeadline deadline(limits.deadlineMs);
    for (;;) {
        try {
            co_return co_await sendOnce(url, post, limits.maxReplyBytes, deadline);
        } catch (const MyIoException &) {
            if (retries <= 0 || deadline.passed())
                throw;
        }
        --retries;
    }
}

QCoro::Task<QString> MyUtilHttp::getHttpUrlData(QString url, QString charset, bool post, HttpReplyLimits limits)
{
    Q_UNUSED(charset) // the servers always answer in UTF-8
    const QByteArray body = co_await getHttpUrlFile(url, post, 2, limits);
    co_return decodeUtf8Strict(body, u"the reply from "_s + withoutSecrets(url));
}

QString MyUtilHttp::getURLEncoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString MyUtilHttp::getURLDecoded(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = bytes.indexOf('%'); i >= 0; i = bytes.indexOf('%', i + 1)) {
        const bool wellFormed = i + 2 < bytes.size() && std::isxdigit(static_cast<unsigned char>(bytes[i + 1])) &&
                                std::isxdigit(static_cast<unsigned char>(bytes[i + 2]));
        if (!wellFormed)
            throw MyFormatError(u"Malformed percent escape in a URL value"_s);
    }
    return decodeUtf8Strict(QByteArray::fromPercentEncoding(bytes), u"a URL value"_s);
}

QString MyUtilHttp::withoutSecrets(const QString &url)
{
    qsizetype end = url.indexOf(u'?');
    const qsizetype hash = url.indexOf(u'#');
    if (hash >= 0 && (end < 0 || hash < end))
        end = hash;
    QString address = end < 0 ? url : url.left(end);
    // "scheme://user:password@host": the user-info ends at the last "@" before the path.
    const qsizetype authority = address.indexOf(u"://"_s);
    if (authority >= 0) {
        const qsizetype hostStart = authority + 3;
        qsizetype pathStart = address.indexOf(u'/', hostStart);
        if (pathStart < 0)
            pathStart = address.size();
        const qsizetype at = address.lastIndexOf(u'@', pathStart - 1);
        if (at >= hostStart)
            address.remove(hostStart, at + 1 - hostStart);
    }
    return address;
}
