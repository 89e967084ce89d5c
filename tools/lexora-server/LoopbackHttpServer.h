#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1, the one HTTP layer of the stand-in server and of the tests
// that script "the server" themselves. Each connection carries one request; the reply comes from
// the responder, else from a script, in order, and once the script is used up from the default
// reply. A test's server is bounded: it records every request, stops accepting after maxRequests
// and closes everything after its lifetime, so a test can never hang on it. With neither bound
// (the stand-in tool) it runs until it is destroyed and keeps no list of requests.
class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QString path;  // without the query
        QString query; // raw, as sent; empty without "?"
        QByteArray body;
        QByteArray contentType;
    };

    struct Reply {
        enum class Kind { Answer, DropConnection, NeverAnswer, Stream, Drip, File };
        Kind kind = Kind::Answer;
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain; charset=utf-8";
        qint64 streamBytes = 0;
        int dripMs = 0;
        QString filePath;

        static Reply ok(QByteArray body) { return {Kind::Answer, 200, std::move(body)}; }
        static Reply withStatus(int code, QByteArray body) { return {Kind::Answer, code, std::move(body)}; }
        // Closes the connection after reading the request, without a byte of answer.
        static Reply drop() { return {Kind::DropConnection}; }
        // Keeps the connection open and never answers.
        static Reply silent() { return {Kind::NeverAnswer}; }
        // That many bytes of "x" without a declared length, written as the connection takes them,
        // so the server itself never holds them.
        static Reply stream(qint64 bytes)
        {
            Reply reply{Kind::Stream};
            reply.streamBytes = bytes;
            return reply;
        }
        // The file's bytes with their declared length, read as the connection takes them, so a
        // large file is never held whole.
        static Reply file(QString path)
        {
            Reply reply{Kind::File};
            reply.contentType = "application/octet-stream";
            reply.filePath = std::move(path);
            return reply;
        }
        // The body with its declared length, one byte every intervalMs.
        static Reply drip(QByteArray body, int intervalMs)
        {
            Reply reply{Kind::Drip, 200, std::move(body)};
            reply.dripMs = intervalMs;
            return reply;
        }
    };

    // A bound of 0 or less is no bound; port 0 takes a free port. Throws when it cannot listen.
    explicit LoopbackHttpServer(int maxRequests = 50, int lifetimeMs = 120'000, quint16 port = 0);
    ~LoopbackHttpServer() override;

    // "http://127.0.0.1:<port>" followed by pathAndQuery (which starts with "/").
    QString url(const QString &pathAndQuery = QStringLiteral("/")) const;
    quint16 port() const { return m_server.serverPort(); }
    // A local port on which nobody listens, so connecting to it fails at once; 0 if none was found.
    static quint16 closedPort();

    void script(std::initializer_list<Reply> replies) { m_script.insert(m_script.end(), replies); }
    void setDefaultReply(Reply reply) { m_default = std::move(reply); }
    // Asked first for every request; a reply given wins over the script. Requests that interleave
    // (pages and their pictures) or that a client sends again each get the reply meant for them.
    using Responder = std::function<std::optional<Reply>(const Request &)>;
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    // Empty for a server without a request bound.
    const QList<Request> &requests() const { return m_requests; }
    // Connections not yet closed: a reply still being written, or a client that keeps its end.
    int openConnections() const;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Reply &reply);
    static void stream(QTcpSocket *socket, qint64 bytes);
    static void streamFile(QTcpSocket *socket, const QString &path);
    // Writes what next gives (at most the bytes asked for; empty at the end) as the connection
    // takes it, then closes.
    static void feed(QTcpSocket *socket, std::function<QByteArray(qint64)> next);
    static void drip(QTcpSocket *socket, const QByteArray &body, int intervalMs);

    QTcpServer m_server;
    QTimer m_lifetime;
    int m_maxRequests;
    std::deque<Reply> m_script;
    Reply m_default = Reply::withStatus(404, "no reply scripted");
    Responder m_responder;
    QList<Request> m_requests;
};
