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

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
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

// Qt's own error texts quote the whole URL; keep their wording but never a query.
QString cleanErrorText(const QString &text)
{
    static const QRegularExpression query(u"\\?[^\\s\"']*"_s);
    return QString(text).remove(query);
}

QString connectionFailureText(const QString &detail, const QString &url)
{
    return MyUtil::fordit2(u"Please check your internet connection and try it again!"_s) + u" ("_s + detail + u", "_s +
           MyUtilHttp::withoutQuery(url) + u')';
}

// Aborts the reply when no data moves for the no-data time-out; every progress restarts it.
class NoDataWatchdog {
public:
    explicit NoDataWatchdog(QNetworkReply *reply) : m_reply(reply)
    {
        const auto restart = [this] { arm(); };
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, restart);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restart);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, restart);
        arm();
    }
    ~NoDataWatchdog()
    {
        disarm();
        if (m_reply)
            m_reply->disconnect();
    }
    bool fired() const { return m_fired; }

private:
    void arm()
    {
        disarm();
        m_timer = PlatformRegistry::scheduler().postDelayed(
            [this] {
                m_timer.reset();
                m_fired = true;
                if (m_reply)
                    m_reply->abort();
            },
            MyUtilHttp::noDataTimeoutMs);
    }
    void disarm()
    {
        if (m_timer)
            PlatformRegistry::scheduler().cancel(*m_timer);
        m_timer.reset();
    }

    QPointer<QNetworkReply> m_reply;
    std::optional<Scheduler::TimerId> m_timer;
    bool m_fired = false;
};

// Replies are deleted from the event loop: the coroutine resumes inside the reply's own signal.
struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

QCoro::Task<QByteArray> sendOnce(QString url, bool post)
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
        throw MyException(u"Malformed URL: "_s + MyUtilHttp::withoutQuery(url));

    QNetworkRequest request(qurl);
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    if (post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded; charset=UTF-8"_s);
        reply.reset(network().post(request, formBody(fields)));
    } else {
        reply.reset(network().get(request));
    }
    NoDataWatchdog watchdog(reply.get());
    co_await reply.get();

    if (watchdog.fired())
        throw MyIoException(connectionFailureText(u"no data for 60 seconds"_s, url));
    const QNetworkReply::NetworkError error = reply->error();
    // A connection that breaks in the middle of an answer is a failure too.
    if (isConnectionFailure(error))
        throw MyIoException(connectionFailureText(cleanErrorText(reply->errorString()), url));
    // An error status is an answer: the caller reads the error page.
    if (error == QNetworkReply::NoError || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_return reply->readAll();
    throw MyException(u"HTTP request failed: "_s + cleanErrorText(reply->errorString()) + u", "_s +
                      MyUtilHttp::withoutQuery(url));
}

} // namespace

QCoro::Task<QByteArray> MyUtilHttp::getHttpUrlFile(QString url, bool post, int retries)
{
    for (;;) {
        try {
            co_return co_await sendOnce(url, post);
        } catch (const MyIoException &) {
            if (retries <= 0)
                throw;
        }
        --retries;
    }
}

QCoro::Task<QString> MyUtilHttp::getHttpUrlData(QString url, QString charset, bool post)
{
    Q_UNUSED(charset) // the servers always answer in UTF-8
    const QByteArray body = co_await getHttpUrlFile(url, post, 2);
    co_return decodeUtf8Strict(body, u"the reply from "_s + withoutQuery(url));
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

QString MyUtilHttp::withoutQuery(const QString &url)
{
    qsizetype end = url.indexOf(u'?');
    const qsizetype hash = url.indexOf(u'#');
    if (hash >= 0 && (end < 0 || hash < end))
        end = hash;
    return end < 0 ? url : url.left(end);
}
