#pragma once

#include "lexora-server/StandInFamily.h"

class StandInServer;

// The shared lists of the sync server: an account's own lists that its synchronisation left with
// the shared state "Y". "sync/search.php" finds them when every word of the search stands in
// their name, description, folder name or tags (ignoring case), "count" of them from "fromrow",
// in the order of account and list key; "sync/downloadshared.php" answers one list's entries,
// each with the texts of its own word; "sync/downloaded.php" is only recorded.
class SharedListConversations : public StandInFamily {
public:
    static constexpr int maxCount = 100;

    explicit SharedListConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    StandInServer &m_server;
};
