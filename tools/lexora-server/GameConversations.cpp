#include "lexora-server/GameConversations.h"

#include "lexora-server/StandInRequest.h"
#include "lexora-server/StandInRoutes.h"
#include "lexora-server/StandInServer.h"
#include "lexora-server/StandInState.h"

#include <QDateTime>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

QString error(const QString &code) { return u"<error error_code=\""_s + code + u"\" />\n"_s; }

int64_t number(const std::optional<QString> &cell) { return cell ? cell->toLongLong() : 0; }

} // namespace

GameConversations::GameConversations(StandInServer &server) : m_server(server)
{
    m_server.state().exec(u"CREATE TABLE IF NOT EXISTS game (id INTEGER PRIMARY KEY AUTOINCREMENT, pin TEXT UNIQUE, "
                          u"description TEXT, deadline TEXT, max_players INTEGER, status TEXT, create_date TEXT)"_s);
    m_server.state().exec(u"CREATE TABLE IF NOT EXISTS game_player (game_id INTEGER, nickname TEXT, host1 TEXT, "
                          u"host2 TEXT, score INTEGER DEFAULT -1, result TEXT, result_count INTEGER DEFAULT 0, "
                          u"login_order INTEGER PRIMARY KEY AUTOINCREMENT, UNIQUE (game_id, nickname))"_s);
}

void GameConversations::addRoutes(StandInRoutes &routes)
{
    using Handler = QString (GameConversations::*)(const StandInRequest &);
    const std::pair<const char16_t *, Handler> conversations[] = {
        {u"/sync/gamecreate.php", &GameConversations::create},
        {u"/sync/gamelogin.php", &GameConversations::login},
        {u"/sync/gamestat.php", &GameConversations::stat},
        {u"/sync/gamecanstart.php", &GameConversations::canStart},
        {u"/sync/gamedeleteplayer.php", &GameConversations::deletePlayer},
        {u"/sync/gameend.php", &GameConversations::end},
        {u"/sync/gameresult.php", &GameConversations::result},
    };
    for (const auto &[path, handler] : conversations)
        routes.add({QString::fromUtf16(path), {}, {}},
                   [this, handler](const StandInRequest &request) { return StandInServer::ok((this->*handler)(request)); });
}

std::optional<GameConversations::Game> GameConversations::findGame(const StandInRequest &request)
{
    const auto rows = m_server.state().rows(
        u"SELECT id, pin, description, deadline, max_players, status, create_date FROM game WHERE pin = ?"_s,
        {request.text(u"game_pin"_s)});
    if (rows.empty())
        return std::nullopt;
    const auto &row = rows.front();
    Game game{number(row[0]), row[1].value_or(QString()), row[2].value_or(QString()), row[3].value_or(QString()),
              row[5].value_or(QString()), row[6].value_or(QString()), number(row[4])};
    const auto id = request.value(u"game_id"_s);
    if (id && id->toLongLong() != game.id)
        return std::nullopt;
    return game;
}

QString GameConversations::newPin()
{
    for (;;) {
        const QString pin = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
        if (m_server.state().rows(u"SELECT 1 FROM game WHERE pin = ?"_s, {pin}).empty())
            return pin;
    }
}

QString GameConversations::statistics(const Game &game)
{
    QString reply = u"<gamestatus game_status=\""_s + game.status + u"\" />\n"_s;
    const auto players = m_server.state().rows(
        u"SELECT nickname, host1, host2, score, result, result_count FROM game_player WHERE game_id = ? "
        u"ORDER BY login_order"_s,
        {game.id});
    for (const auto &p : players)
        reply += u"<gamestatlogin nickname=\""_s + StandInServer::base64(p[0].value_or(QString())) + u"\" host1=\""_s
                 + StandInServer::base64(p[1].value_or(QString())) + u"\" host2=\""_s
                 + StandInServer::base64(p[2].value_or(QString())) + u"\" game_score=\""_s + p[3].value_or(u"-1"_s)
                 + u"\" game_result=\""_s + StandInServer::base64(p[4].value_or(QString())) + u"\" result_count=\""_s
                 + p[5].value_or(u"0"_s) + u"\" />\n"_s;
    return reply;
}

QString GameConversations::create(const StandInRequest &request)
{
    const QString pin = newPin();
    const bool startable = request.plain(u"canstart"_s) == u"Y"_s;
    m_server.state().exec(
        u"INSERT INTO game (pin, description, deadline, max_players, status, create_date) VALUES (?, ?, ?, ?, ?, ?)"_s,
        {pin, request.text(u"game"_s), request.text(u"expirationdatetime"_s),
         int64_t(request.plain(u"maxplayercount"_s).toLongLong()), startable ? u"START"_s : u"WAIT"_s,
         QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s)});
    return u"<game_pin game_pin=\""_s + pin + u"\" game_id=\""_s
           + QString::number(m_server.state().lastInsertId()) + u"\" />\n"_s;
}

QString GameConversations::login(const StandInRequest &request)
{
    const auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    const QString nickname = request.text(u"game_nickname"_s);
    const QString host1 = request.text(u"h1"_s);
    const QString host2 = request.text(u"h2"_s);
    const auto same = m_server.state().rows(
        u"SELECT host1, host2, score FROM game_player WHERE game_id = ? AND nickname = ?"_s, {game->id, nickname});
    if (!same.empty()) {
        const auto &p = same.front();
        const bool ownFinished = p[0].value_or(QString()) == host1 && p[1].value_or(QString()) == host2
                                 && number(p[2]) >= 0;
        if (!ownFinished)
            return error(u"SAME_NAME"_s);
    } else {
        const auto count = m_server.state().rows(u"SELECT COUNT(*) FROM game_player WHERE game_id = ?"_s, {game->id});
        if (game->maxPlayers > 0 && number(count.front()[0]) >= game->maxPlayers)
            // The limit goes with the refusal, for the student's message.
            return u"<gamelogin maxplayercount=\""_s + QString::number(game->maxPlayers) + u"\" />\n"_s
                   + error(u"TOO_MANY_PLAYERS"_s);
        m_server.state().exec(u"INSERT INTO game_player (game_id, nickname, host1, host2) VALUES (?, ?, ?, ?)"_s,
                              {game->id, nickname, host1, host2});
    }
    return u"<gamelogin game=\""_s + StandInServer::base64(game->description) + u"\" game_id=\""_s
           + QString::number(game->id) + u"\" createdate=\""_s + StandInServer::base64(game->createDate)
           + u"\" maxplayercount=\""_s + QString::number(game->maxPlayers) + u"\" />\n"_s + statistics(*game);
}

QString GameConversations::stat(const StandInRequest &request)
{
    const auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    if (request.value(u"game_nickname"_s)) {
        const auto player = m_server.state().rows(u"SELECT 1 FROM game_player WHERE game_id = ? AND nickname = ?"_s,
                                                  {game->id, request.text(u"game_nickname"_s)});
        if (player.empty())
            return error(u"NO_LOGIN"_s);
    }
    return statistics(*game);
}

QString GameConversations::canStart(const StandInRequest &request)
{
    auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    if (game->status == u"END"_s)
        return error(u"GAME_OVER"_s);
    m_server.state().exec(u"UPDATE game SET status = 'START' WHERE id = ?"_s, {game->id});
    game->status = u"START"_s;
    return u"<gamestart />\n"_s + statistics(*game);
}

QString GameConversations::deletePlayer(const StandInRequest &request)
{
    const auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    m_server.state().exec(u"DELETE FROM game_player WHERE game_id = ? AND nickname = ?"_s,
                          {game->id, request.text(u"delete_nickname"_s)});
    return u"<gamedeleteplayer />\n"_s;
}

QString GameConversations::end(const StandInRequest &request)
{
    auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    m_server.state().exec(u"UPDATE game SET status = 'END' WHERE id = ?"_s, {game->id});
    game->status = u"END"_s;
    return u"<gameend />\n"_s + statistics(*game);
}

QString GameConversations::result(const StandInRequest &request)
{
    const auto game = findGame(request);
    if (!game)
        return error(u"NO_PIN"_s);
    const QString nickname = request.text(u"game_nickname"_s);
    if (m_server.state().rows(u"SELECT 1 FROM game_player WHERE game_id = ? AND nickname = ?"_s, {game->id, nickname})
            .empty())
        return error(u"NO_LOGIN"_s);
    m_server.state().exec(u"UPDATE game_player SET score = ?, result = ?, result_count = result_count + 1 "
                          u"WHERE game_id = ? AND nickname = ?"_s,
                          {int64_t(request.plain(u"game_score"_s).toLongLong()), request.text(u"game_result"_s),
                           game->id, nickname});
    return statistics(*game);
}
