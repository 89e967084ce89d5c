#pragma once

#include "lexora-server/LoopbackHttpServer.h"

#include <QString>

#include <functional>
#include <vector>

class StandInRequest;

// Where a request goes: its path and, for "/index.php", its "code" and "operation" values. A path
// that ends in "/" takes every path below it ("/pictures/" serves "/pictures/owl.jpg").
struct StandInRoute {
    QString path;
    QString code;
    QString operation;

    bool matches(const StandInRequest &request) const;
    bool matches(const QString &requestPath, const QString &requestCode, const QString &requestOperation) const;
};

// The route table of the stand-in: the first route that matches answers.
class StandInRoutes {
public:
    using Reply = LoopbackHttpServer::Reply;
    using Handler = std::function<Reply(const StandInRequest &)>;

    void add(StandInRoute route, Handler handler);
    // The handler of the request's route, or null when none matches.
    const Handler *find(const StandInRequest &request) const;

private:
    std::vector<std::pair<StandInRoute, Handler>> m_routes;
};
