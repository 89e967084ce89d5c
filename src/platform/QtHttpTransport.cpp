#include "platform/QtHttpTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Never destroyed by a static destructor: that runs after the application object is gone, when
// the connections of an aborted request can no longer be torn down.
QNetworkAccessManager &network()
{
    static auto *manager = new QNetworkAccessManager;
    return *manager;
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

class QtHttpCall : public HttpCall {
public:
    QtHttpCall(QNetworkReply *reply, const HttpCallEvents &events, int64_t readBufferBytes) : m_reply(reply)
    {
        reply->setReadBufferSize(readBufferBytes);
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, events.progress);
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, events.progress);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, headers = events.headers] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            headers(length.isValid() ? length.toLongLong() : -1);
        });
        QObject::connect(reply, &QIODevice::readyRead, reply, events.readable);
        QObject::connect(reply, &QNetworkReply::finished, reply, events.finished);
    }
    // Deleted from the event loop: the caller may drop the call inside the reply's own signal.
    ~QtHttpCall() override
    {
        if (!m_reply)
            return;
        m_reply->disconnect();
        m_reply->deleteLater();
    }
    QtHttpCall(const QtHttpCall &) = delete;
    QtHttpCall &operator=(const QtHttpCall &) = delete;

    int64_t bytesAvailable() const override { return m_reply ? m_reply->bytesAvailable() : 0; }
    QByteArray readAll() override { return m_reply ? m_reply->readAll() : QByteArray(); }
    void abort() override
    {
        if (m_reply)
            m_reply->abort();
    }
    HttpFailure failure() const override
    {
        const QNetworkReply::NetworkError error = m_reply ? m_reply->error() : QNetworkReply::OperationCanceledError;
        if (error == QNetworkReply::NoError)
            return HttpFailure::None;
        return isConnectionFailure(error) ? HttpFailure::Connection : HttpFailure::Other;
    }
    QString errorText() const override { return m_reply ? m_reply->errorString() : QString(); }
    bool hasStatus() const override
    {
        return m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    }

private:
    QPointer<QNetworkReply> m_reply;
};

} // namespace

std::unique_ptr<HttpCall> QtHttpTransport::send(const HttpRequest &outgoing, HttpCallEvents events)
{
    QNetworkRequest request(outgoing.url);
    QNetworkReply *reply = nullptr;
    if (outgoing.formBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded; charset=UTF-8"_s);
        reply = network().post(request, *outgoing.formBody);
    } else {
        reply = network().get(request);
    }
    return std::make_unique<QtHttpCall>(reply, events, outgoing.readBufferBytes);
}
