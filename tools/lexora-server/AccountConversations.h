#pragma once

#include "lexora-server/StandInFamily.h"

class StandInServer;

// The account requests of the web site ("index.php", code "prgreg") and its update file.
// An account is an e-mail (compared ignoring case) with a name and every bcrypt hash it accepted:
// each installation salts its own hash of the same password, so one kept hash would lock the
// others out. "REG_USER" of an unknown e-mail makes the account from "newpwbc"; of a known one it
// passes when "pw" (the scrambled password, read only for this check and never kept) fits a kept
// hash, or when "pw" is empty and "pwbc" is a kept hash. A pass by "pw" keeps its "pwbc" too; a
// "newpwbc" replaces every kept hash. "newpw" is never read.
class AccountConversations : public StandInFamily {
public:
    explicit AccountConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    StandInServer &m_server;
};
