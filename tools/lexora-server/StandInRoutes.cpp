#include "lexora-server/StandInRoutes.h"

#include "lexora-server/StandInRequest.h"

bool StandInRoute::matches(const StandInRequest &request) const
{
    return matches(request.path(), request.code(), request.operation());
}

bool StandInRoute::matches(const QString &requestPath, const QString &requestCode,
                           const QString &requestOperation) const
{
    const bool pathMatches = path.endsWith(u'/') ? requestPath.startsWith(path) : requestPath == path;
    return pathMatches && requestCode == code && requestOperation == operation;
}

void StandInRoutes::add(StandInRoute route, Handler handler) { m_routes.emplace_back(std::move(route), std::move(handler)); }

const StandInRoutes::Handler *StandInRoutes::find(const StandInRequest &request) const
{
    for (const auto &[route, handler] : m_routes)
        if (route.matches(request))
            return &handler;
    return nullptr;
}
