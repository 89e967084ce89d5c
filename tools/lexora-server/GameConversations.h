#pragma once

#include "lexora-server/StandInFamily.h"

#include <QString>

#include <cstdint>
#include <optional>

class StandInRequest;
class StandInServer;

// The teacher game's seven requests under "sync/". A game has a unique six-digit PIN and an id,
// its description text, an optional deadline, a maximum of players and a status ("WAIT" until
// the teacher starts it, "START", "END"); homework made with "canstart" is startable at once. Its
// players have a nickname, the two host names they logged in from, a score (-1 until a result
// came), the result text and the number of results sent. Replies name errors by code: NO_PIN,
// SAME_NAME (not for a finished player logging in again from its own computer), TOO_MANY_PLAYERS,
// NO_LOGIN, GAME_OVER. The statistics carry no e-mail.
class GameConversations : public StandInFamily {
public:
    explicit GameConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    struct Game {
        int64_t id = 0;
        QString pin, description, deadline, status, createDate;
        int64_t maxPlayers = 0;
    };
    // The game of the request's PIN (and id, when the request has one).
    std::optional<Game> findGame(const StandInRequest &request);
    QString newPin();
    QString statistics(const Game &game);

    QString create(const StandInRequest &request);
    QString login(const StandInRequest &request);
    QString stat(const StandInRequest &request);
    QString canStart(const StandInRequest &request);
    QString deletePlayer(const StandInRequest &request);
    QString end(const StandInRequest &request);
    QString result(const StandInRequest &request);

    StandInServer &m_server;
};
