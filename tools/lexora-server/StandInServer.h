#pragma once

// The project's stand-in for the maker's web site and sync server: one HTTP server on 127.0.0.1
// that plays both ("SITE_URL" is its address, "SYNC_SERVER_URL" the same with "/"), for the tests
// and for trying the online road on one machine. The program never links it.
//
// A request is read off the wire (StandInRequest), recorded in the server's SQLite file
// (StandInState), answered by an injected fault when one is set for its route, and otherwise by
// the handler of its route (StandInRoutes): its path and, for "/index.php", its "code" and
// "operation" values.
//
// Adding a family of conversations:
//  1. Write a class derived from StandInFamily in its own file pair here, say SyncConversations.
//     Its constructor takes the StandInServer&; it creates its tables with state().exec("CREATE
//     TABLE IF NOT EXISTS ...") and may read its files below dataDir().
//  2. In addRoutes, add a handler per route: routes.add({"/index.php", "prgsync", "CONNECT"}, ...).
//     A handler gets the decoded request (text() for Base64 values) and returns a Reply, mostly
//     StandInServer::ok(...) with texts in StandInServer::base64(...).
//  3. Register it with one line in StandInFamilies.cpp.
//  4. Document the files it reads below DIR in the tool's --help (main.cpp).
// Values are recorded with every request; a name whose value must never be kept (a password form)
// belongs in isWithheld.

#include "lexora-server/LoopbackHttpServer.h"
#include "lexora-server/StandInRoutes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class StandInFamily;
class StandInRequest;
class StandInState;

class StandInServer {
public:
    using Reply = LoopbackHttpServer::Reply;

    struct Options {
        // The folder the families read from; the state file lies in it.
        QString dataDir;
        // 0 takes a free port.
        quint16 port = 0;
        // Bounds for tests (LoopbackHttpServer); 0 is none.
        int maxRequests = 0;
        int lifetimeMs = 0;
    };

    // One request as the state file recorded it; a withheld value (a password form) is none.
    struct Recorded {
        int64_t id = 0;
        QString method, path, code, operation;
        std::vector<std::pair<QString, std::optional<QString>>> values;

        bool has(const QString &name) const;
        // The value of the pair, none when it is missing or withheld.
        std::optional<QString> value(const QString &name) const;
    };

    static constexpr const char *stateFileName = "lexora-server.sqlite";

    // Opens or creates DIR/lexora-server.sqlite and listens; throws std::runtime_error.
    explicit StandInServer(Options options);
    ~StandInServer();
    StandInServer(const StandInServer &) = delete;
    StandInServer &operator=(const StandInServer &) = delete;

    quint16 port() const;
    // "http://127.0.0.1:N", the value for "SITE_URL".
    QString siteUrl() const;
    // siteUrl() and "/", the value for "SYNC_SERVER_URL".
    QString syncServerUrl() const { return siteUrl() + u'/'; }
    const QString &dataDir() const { return m_options.dataDir; }
    StandInState &state() { return *m_state; }

    // Every request so far, oldest first; with a route only the requests it takes.
    std::vector<Recorded> recorded(const std::optional<StandInRoute> &route = std::nullopt);
    // Requests of the route get this reply instead of their answer, `times` times (-1: always).
    // For faults: Reply::drop(), Reply::silent(), Reply::ok(body), Reply::withStatus(code, body).
    void injectFault(const StandInRoute &route, const Reply &reply, int times = -1);
    void clearFaults();
    // Called with one line per request: method, path, and for "/index.php" code and operation.
    void setRequestListener(std::function<void(const QString &)> listener) { m_listener = std::move(listener); }

    // A fresh random token of letters and digits, safe in any query or form value.
    static QString newToken();
    // A reply of status 200 with the UTF-8 text.
    static Reply ok(const QString &body);
    // Padded standard Base64 of the text's UTF-8 bytes, as every text value of a reply.
    static QString base64(const QString &text);
    // Names whose values are read, never recorded: the scrambled password forms.
    static bool isWithheld(const QString &name);

private:
    Reply answer(const LoopbackHttpServer::Request &raw);
    void record(const QString &method, const QString &path, const StandInRequest *request);
    std::optional<Reply> takeFault(const StandInRequest &request);

    Options m_options;
    std::unique_ptr<StandInState> m_state;
    StandInRoutes m_routes;
    std::vector<std::unique_ptr<StandInFamily>> m_families;
    std::function<void(const QString &)> m_listener;
    std::unique_ptr<LoopbackHttpServer> m_http;
};
