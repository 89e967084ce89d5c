#include "lexora-server/LoopbackHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Picture uploads carry a whole picture, twice encoded, in one form body.
constexpr int kMaxRequestBytes = 32 << 20;

// The request once it is complete; nullopt while bytes are missing.
std::optional<LoopbackHttpServer::Request> parse(const QByteArray &data)
{
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return std::nullopt;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.front().trimmed().split(' ');
    if (start.size() < 2)
        return std::nullopt;
    LoopbackHttpServer::Request request;
    request.method = start[0];
    const QByteArray target = start[1];
    const qsizetype question = target.indexOf('?');
    request.path = QString::fromUtf8(question < 0 ? target : target.left(question));
    request.query = question < 0 ? QString() : QString::fromUtf8(target.mid(question + 1));
    qsizetype length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            length = value.toLongLong();
        else if (name == "content-type")
            request.contentType = value;
    }
    if (data.size() < headerEnd + 4 + length)
        return std::nullopt;
    request.body = data.mid(headerEnd + 4, length);
    return request;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(int maxRequests, int lifetimeMs, quint16 port) : m_maxRequests(maxRequests)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                                 m_server.errorString().toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, this, [this] {
        m_server.close();
        for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
            socket->abort();
    });
    if (lifetimeMs > 0)
        m_lifetime.start(lifetimeMs);
}

LoopbackHttpServer::~LoopbackHttpServer() = default;

QString LoopbackHttpServer::url(const QString &pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port()) + pathAndQuery;
}

int LoopbackHttpServer::openConnections() const
{
    int open = 0;
    for (const QTcpSocket *socket : m_server.findChildren<QTcpSocket *>())
        open += socket->state() != QAbstractSocket::UnconnectedState ? 1 : 0;
    return open;
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(&m_server);
        if (m_maxRequests > 0 && m_requests.size() >= m_maxRequests) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackHttpServer::readFrom(QTcpSocket *socket)
{
    QByteArray data = socket->property("pending").toByteArray() + socket->readAll();
    if (data.size() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    const std::optional<Request> request = parse(data);
    if (!request) {
        socket->setProperty("pending", data);
        return;
    }
    socket->setProperty("pending", QByteArray());
    if (m_maxRequests > 0)
        m_requests.append(*request);
    Reply reply = m_default;
    if (m_responder)
        if (const std::optional<Reply> given = m_responder(*request)) {
            answer(socket, *given);
            return;
        }
    if (!m_script.empty()) {
        reply = m_script.front();
        m_script.pop_front();
    }
    answer(socket, reply);
}

void LoopbackHttpServer::answer(QTcpSocket *socket, const Reply &reply)
{
    switch (reply.kind) {
    case Reply::Kind::NeverAnswer:
        return;
    case Reply::Kind::DropConnection:
        // The connection breaks in the middle of the body. (The HTTP client resends a request
        // by itself when a connection closes before the answer began, which would hide a drop.)
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\npartial");
        socket->disconnectFromHost();
        return;
    case Reply::Kind::Stream:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n\r\n");
        stream(socket, reply.streamBytes);
        return;
    case Reply::Kind::File:
        streamFile(socket, reply.filePath);
        return;
    case Reply::Kind::Drip:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n");
        drip(socket, reply.body, reply.dripMs);
        return;
    case Reply::Kind::Answer:
        break;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    socket->disconnectFromHost();
}

namespace {

constexpr qint64 feedChunkBytes = 64 * 1024;

} // namespace

void LoopbackHttpServer::feed(QTcpSocket *socket, std::function<QByteArray(qint64)> next)
{
    auto done = std::make_shared<bool>(false);
    const auto write = [socket, done, next = std::move(next)] {
        while (!*done && socket->bytesToWrite() < 4 * feedChunkBytes) {
            const QByteArray chunk = next(feedChunkBytes);
            if (chunk.isEmpty()) {
                *done = true;
                socket->disconnectFromHost();
                return;
            }
            socket->write(chunk);
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, write);
    write();
}

void LoopbackHttpServer::stream(QTcpSocket *socket, qint64 bytes)
{
    static const QByteArray chunk(feedChunkBytes, 'x');
    auto left = std::make_shared<qint64>(bytes);
    feed(socket, [left](qint64 most) {
        const qint64 n = std::min(*left, most);
        *left -= n;
        return chunk.left(n);
    });
}

void LoopbackHttpServer::streamFile(QTcpSocket *socket, const QString &path)
{
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        socket->write("HTTP/1.1 500 Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(file->size()) + "\r\nConnection: close\r\n\r\n");
    feed(socket, [file](qint64 most) { return file->read(most); });
}

void LoopbackHttpServer::drip(QTcpSocket *socket, const QByteArray &body, int intervalMs)
{
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body] {
        socket->write(body.mid((*sent)++, 1));
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(intervalMs);
}

quint16 LoopbackHttpServer::closedPort()
{
    // A socket bound and never listening: the system refuses connections to its port, and no one
    // else can bind the port while it stays open.
    static const quint16 port = [] {
        const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (held < 0)
            return quint16(0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(held, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::getsockname(held, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ::close(held);
            return quint16(0);
        }
        return quint16(ntohs(address.sin_port));
    }();
    return port;
}
