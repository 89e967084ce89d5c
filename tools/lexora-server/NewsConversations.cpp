#include "lexora-server/NewsConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInRoutes.h"
#include "lexora-server/StandInState.h"

using namespace Qt::StringLiterals;

NewsConversations::NewsConversations(StandInServer &server)
    : StartListConversations(server, {startListPath, partsPath, folderName, "blog"})
{
    server.state().exec(u"CREATE TABLE IF NOT EXISTS personal_news (email TEXT NOT NULL COLLATE NOCASE, "
                        "body TEXT NOT NULL)"_s);
}

void NewsConversations::addRoutes(StandInRoutes &routes)
{
    StartListConversations::addRoutes(routes);
    routes.add({u"/index.php"_s, u"blogs"_s, u"BLOGS"_s},
               [this](const StandInRequest &request) { return personalFeed(request); });
}

StandInServer::Reply NewsConversations::personalFeed(const StandInRequest &request) const
{
    StandInState &state = server().state();
    const QString email = request.plain(u"email"_s).trimmed();
    QString out = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<source>\n"_s;
    const bool admitted =
        !email.isEmpty()
        && !state.rows(u"SELECT 1 FROM account_hash WHERE email = ? AND hash = ?"_s, {email, request.plain(u"pwbc"_s)})
                .empty();
    if (admitted)
        for (const auto &row : state.rows(u"SELECT body FROM personal_news WHERE email = ? ORDER BY rowid"_s, {email}))
            out += row[0].value_or(QString()) + u'\n';
    return StandInServer::ok(out + u"</source>\n"_s);
}
