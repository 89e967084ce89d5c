#include "util/MyUtilHttp.h"

#include "platform/HttpTransport.h"
#include "platform/PlatformRegistry.h"
#include "platform/ProgramModule.h"
#include "platform/Scheduler.h"
#include "util/MyException.h"
#include "util/MyUtil.h"
#include "util/Utf8.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using FormFields = std::vector<std::pair<QString, QString>>;

// The transport from the network module, loaded on the first request.
HttpTransport &transport()
{
    static const ProgramModule module(QStringLiteral(LEXORA_NET_MODULE), QStringLiteral("network"),
                                      QStringLiteral("downloads and online searches are off"));
    return reinterpret_cast<HttpTransportEntry>(module.entries({httpTransportEntry}).front())();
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

// Aborts the watched request when its delay passes; starting it again restarts the delay.
class AbortTimer {
public:
    AbortTimer() = default;
    ~AbortTimer() { stop(); }
    AbortTimer(const AbortTimer &) = delete;
    AbortTimer &operator=(const AbortTimer &) = delete;

    void watch(HttpCall *call) { m_call = call; }
    void start(int64_t ms)
    {
        stop();
        m_timer = PlatformRegistry::scheduler().postDelayed(
            [this] {
                m_timer.reset();
                m_fired = true;
                if (m_call)
                    m_call->abort();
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
    HttpCall *m_call = nullptr;
    bool m_fired = false;
};

// The one deadline of a request over all its attempts: when it passes, the attempt in flight is
// aborted and no other one starts.
class RequestDeadline {
public:
    // 0 or less: no deadline.
    explicit RequestDeadline(int64_t ms) : m_ms(ms)
    {
        if (ms > 0)
            m_timer.start(ms);
    }

    void watch(HttpCall *call) { m_timer.watch(call); }
    bool passed() const { return m_timer.fired(); }
    int64_t ms() const { return m_ms; }

private:
    int64_t m_ms;
    AbortTimer m_timer;
};

// The deadline watches one attempt for as long as it is in flight.
class AttemptWatch {
public:
    AttemptWatch(RequestDeadline &deadline, HttpCall &call) : m_deadline(deadline) { deadline.watch(&call); }
    ~AttemptWatch() { m_deadline.watch(nullptr); }
    AttemptWatch(const AttemptWatch &) = delete;
    AttemptWatch &operator=(const AttemptWatch &) = delete;

private:
    RequestDeadline &m_deadline;
};

// Reads one reply as it arrives and aborts it when no data moves for the no-data time-out (every
// progress restarts it) or when it grows past its size limit. With a sink the body goes there as
// it comes and is never held whole. co_await reader.finished() waits for the end of the request.
class ReplyReader {
public:
    explicit ReplyReader(int64_t maxBytes, QIODevice *sink = nullptr) : m_maxBytes(maxBytes), m_sink(sink) {}
    ReplyReader(const ReplyReader &) = delete;
    ReplyReader &operator=(const ReplyReader &) = delete;

    HttpCallEvents events()
    {
        return {.progress = [this] { arm(); },
                .headers =
                    [this](int64_t declaredBytes) {
                        arm();
                        if (!m_sink && declaredBytes > m_maxBytes)
                            refuse();
                    },
                .readable = [this] { readAvailable(); },
                .finished =
                    [this] {
                        m_finished = true;
                        if (m_waiting)
                            std::exchange(m_waiting, {}).resume();
                    }};
    }
    // The reader follows the call from here until it is dropped.
    void read(HttpCall &call)
    {
        m_call = &call;
        m_silence.watch(&call);
        arm();
    }

    struct Finished {
        ReplyReader &reader;
        bool await_ready() const noexcept { return reader.m_finished; }
        void await_suspend(std::coroutine_handle<> waiting) const noexcept { reader.m_waiting = waiting; }
        void await_resume() const noexcept {}
    };
    Finished finished() { return {*this}; }

    bool silent() const { return m_silence.fired(); }
    bool tooLarge() const { return m_tooLarge; }
    bool sinkFailed() const { return m_sinkFailed; }
    // The whole body once the reply finished.
    QByteArray takeBody()
    {
        readAvailable();
        return std::move(m_body);
    }

private:
    void readAvailable()
    {
        if (m_tooLarge || m_sinkFailed || !m_call)
            return;
        if (m_sink) {
            const QByteArray chunk = m_call->readAll();
            if (m_sink->write(chunk) != chunk.size()) {
                m_sinkFailed = true;
                m_call->abort();
            }
            return;
        }
        if (m_body.size() + m_call->bytesAvailable() > m_maxBytes) {
            refuse();
            return;
        }
        m_body += m_call->readAll();
    }
    void refuse()
    {
        m_tooLarge = true;
        m_body.clear();
        m_call->abort();
    }
    void arm() { m_silence.start(MyUtilHttp::noDataTimeoutMs); }

    HttpCall *m_call = nullptr;
    int64_t m_maxBytes;
    QIODevice *m_sink;
    QByteArray m_body;
    AbortTimer m_silence;
    bool m_tooLarge = false;
    bool m_sinkFailed = false;
    bool m_finished = false;
    std::coroutine_handle<> m_waiting;
};

QCoro::Task<QByteArray> sendOnce(QString url, bool post, int64_t maxBytes, RequestDeadline &deadline,
                                 QFileDevice *sink = nullptr)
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

    // The reader outlives the call: dropping the call ends its reports.
    ReplyReader reader(maxBytes, sink);
    const std::unique_ptr<HttpCall> call = transport().send(
        {.url = qurl, .formBody = post ? std::optional(formBody(fields)) : std::nullopt, .readBufferBytes = readBufferBytes},
        reader.events());
    reader.read(*call);
    const AttemptWatch watch(deadline, *call);
    co_await reader.finished();

    if (reader.sinkFailed())
        throw MyFileSystemError(u"Cannot write the reply from "_s + MyUtilHttp::withoutSecrets(url) + u" to '"_s +
                                sink->fileName() + u"': "_s + sink->errorString());
    if (reader.tooLarge())
        throw MyFormatError(u"Damaged reply from "_s + MyUtilHttp::withoutSecrets(url) + u": larger than "_s +
                            QString::number(maxBytes) + u" bytes"_s);
    if (deadline.passed())
        throw MyIoException(connectionFailureText(
            u"no complete reply within "_s + QString::number(deadline.ms() / 1000) + u" seconds"_s, url));
    if (reader.silent())
        throw MyIoException(connectionFailureText(u"no data for 60 seconds"_s, url));
    const HttpFailure failure = call->failure();
    // A connection that breaks in the middle of an answer is a failure too.
    if (failure == HttpFailure::Connection)
        throw MyIoException(connectionFailureText(cleanErrorText(call->errorText()), url));
    // An error status is an answer: the caller reads the error page.
    if (failure == HttpFailure::None || call->hasStatus())
        co_return reader.takeBody();
    throw MyException(u"HTTP request failed: "_s + cleanErrorText(call->errorText()) + u", "_s +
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

QCoro::Task<> MyUtilHttp::getHttpUrlToFile(QString url, QString path, int retries)
{
    RequestDeadline noDeadline(0);
    for (;;) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw MyFileSystemError(u"Cannot write '"_s + path + u"': "_s + file.errorString());
        try {
            co_await sendOnce(url, false, 0, noDeadline, &file);
            if (!file.flush())
                throw MyFileSystemError(u"Cannot write '"_s + path + u"': "_s + file.errorString());
            co_return;
        } catch (const MyIoException &) {
            if (retries <= 0)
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
