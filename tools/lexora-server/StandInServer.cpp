#include "lexora-server/StandInServer.h"

#include "lexora-server/StandInFamilies.h"
#include "lexora-server/StandInFamily.h"
#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInState.h"

#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

void createOwnTables(StandInState &state)
{
    state.exec(u"CREATE TABLE IF NOT EXISTS request (id INTEGER PRIMARY KEY AUTOINCREMENT, received TEXT NOT NULL, "
               "method TEXT NOT NULL, path TEXT NOT NULL, code TEXT NOT NULL, operation TEXT NOT NULL)"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS request_value (request_id INTEGER NOT NULL, position INTEGER NOT NULL, "
               "name TEXT NOT NULL, value TEXT, PRIMARY KEY (request_id, position))"_s);
    state.exec(u"CREATE TABLE IF NOT EXISTS fault (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL, "
               "code TEXT NOT NULL, operation TEXT NOT NULL, kind TEXT NOT NULL, status INTEGER NOT NULL, "
               "body TEXT NOT NULL, remaining INTEGER NOT NULL)"_s);
}

QString faultKind(LoopbackHttpServer::Reply::Kind kind)
{
    switch (kind) {
    case LoopbackHttpServer::Reply::Kind::DropConnection:
        return u"drop"_s;
    case LoopbackHttpServer::Reply::Kind::NeverAnswer:
        return u"silent"_s;
    case LoopbackHttpServer::Reply::Kind::Answer:
        return u"answer"_s;
    default:
        throw std::invalid_argument("a fault drops, stays silent or answers");
    }
}

StandInServer::Reply faultReply(const QString &kind, int status, const QString &body)
{
    if (kind == u"drop")
        return StandInServer::Reply::drop();
    if (kind == u"silent")
        return StandInServer::Reply::silent();
    return StandInServer::Reply::withStatus(status, body.toUtf8());
}

QString logLine(const QString &method, const QString &path, const StandInRequest *request)
{
    QString line = method + u' ' + path;
    if (request && path == u"/index.php")
        line += u" code="_s + request->code() + u" operation="_s + request->operation();
    return line;
}

} // namespace

bool StandInServer::Recorded::has(const QString &name) const
{
    return std::any_of(values.begin(), values.end(), [&](const auto &pair) { return pair.first == name; });
}

std::optional<QString> StandInServer::Recorded::value(const QString &name) const
{
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

StandInServer::StandInServer(Options options) : m_options(std::move(options))
{
    if (!QDir().mkpath(m_options.dataDir))
        throw std::runtime_error("cannot make the data folder " + m_options.dataDir.toStdString());
    m_state = std::make_unique<StandInState>(QDir(m_options.dataDir).filePath(QString::fromLatin1(stateFileName)));
    createOwnTables(*m_state);
    m_families = StandInFamilies::create(*this);
    for (const auto &family : m_families)
        family->addRoutes(m_routes);
    m_http = std::make_unique<LoopbackHttpServer>(m_options.maxRequests, m_options.lifetimeMs, m_options.port);
    m_http->setResponder([this](const LoopbackHttpServer::Request &raw) { return std::optional(answer(raw)); });
}

StandInServer::~StandInServer() = default;

quint16 StandInServer::port() const { return m_http->port(); }

QString StandInServer::siteUrl() const { return m_http->url(QString()); }

StandInServer::Reply StandInServer::answer(const LoopbackHttpServer::Request &raw)
{
    std::optional<StandInRequest> request;
    try {
        request.emplace(raw);
    } catch (const StandInRequest::WireError &error) {
        record(QString::fromLatin1(raw.method), raw.path, nullptr);
        return Reply::withStatus(400, QByteArray("ERROR: unreadable request: ") + error.what());
    }
    try {
        record(request->method(), request->path(), &*request);
        if (std::optional<Reply> fault = takeFault(*request))
            return *fault;
        if (const StandInRoutes::Handler *handler = m_routes.find(*request))
            return (*handler)(*request);
        return Reply::withStatus(404, "ERROR: unknown request " + request->path().toUtf8());
    } catch (const StandInRequest::WireError &error) {
        return Reply::withStatus(400, QByteArray("ERROR: unreadable request: ") + error.what());
    } catch (const std::exception &error) {
        return Reply::withStatus(500, QByteArray("ERROR: the server failed: ") + error.what());
    }
}

void StandInServer::record(const QString &method, const QString &path, const StandInRequest *request)
{
    if (m_listener)
        m_listener(logLine(method, path, request));
    m_state->inTransaction([&] {
        m_state->exec(u"INSERT INTO request (received, method, path, code, operation) VALUES (?, ?, ?, ?, ?)"_s,
                      {QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), method, path,
                       request ? request->code() : QString(), request ? request->operation() : QString()});
        if (!request)
            return;
        const int64_t id = m_state->lastInsertId();
        int64_t position = 0;
        for (const auto &[name, value] : request->values())
            m_state->exec(u"INSERT INTO request_value (request_id, position, name, value) VALUES (?, ?, ?, ?)"_s,
                          {id, position++, name, isWithheld(name) ? StandInState::SqlValue(nullptr) : StandInState::SqlValue(value)});
    });
}

std::optional<StandInServer::Reply> StandInServer::takeFault(const StandInRequest &request)
{
    const auto faults = m_state->rows(u"SELECT id, kind, status, body, remaining FROM fault WHERE path = ? AND code = ? "
                                      "AND operation = ? AND remaining <> 0 ORDER BY id LIMIT 1"_s,
                                      {request.path(), request.code(), request.operation()});
    if (faults.empty())
        return std::nullopt;
    const StandInState::Row &fault = faults.front();
    m_state->exec(u"UPDATE fault SET remaining = remaining - 1 WHERE id = ? AND remaining > 0"_s,
                  {fault[0]->toLongLong()});
    return faultReply(*fault[1], fault[2]->toInt(), *fault[3]);
}

std::vector<StandInServer::Recorded> StandInServer::recorded(const std::optional<StandInRoute> &route)
{
    std::vector<Recorded> result;
    for (const StandInState::Row &row :
         m_state->rows(u"SELECT id, method, path, code, operation FROM request ORDER BY id"_s)) {
        Recorded request{row[0]->toLongLong(), *row[1], *row[2], *row[3], *row[4], {}};
        if (route && !route->matches(request.path, request.code, request.operation))
            continue;
        for (const StandInState::Row &value :
             m_state->rows(u"SELECT name, value FROM request_value WHERE request_id = ? ORDER BY position"_s,
                           {request.id}))
            request.values.emplace_back(*value[0], value[1]);
        result.push_back(std::move(request));
    }
    return result;
}

void StandInServer::injectFault(const StandInRoute &route, const Reply &reply, int times)
{
    m_state->exec(u"INSERT INTO fault (path, code, operation, kind, status, body, remaining) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                  {route.path, route.code, route.operation, faultKind(reply.kind), int64_t(reply.status),
                   QString::fromUtf8(reply.body), int64_t(times)});
}

void StandInServer::clearFaults() { m_state->exec(u"DELETE FROM fault"_s); }

QString StandInServer::newToken()
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString token;
    for (int i = 0; i < 32; ++i)
        token += QChar(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet - 1))]);
    return token;
}

StandInServer::Reply StandInServer::ok(const QString &body)
{
    Reply reply = Reply::ok(body.toUtf8());
    reply.contentType = "text/xml; charset=utf-8";
    return reply;
}

QString StandInServer::base64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

bool StandInServer::isWithheld(const QString &name) { return name == u"pw" || name == u"newpw"; }
