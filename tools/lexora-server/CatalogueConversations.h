#pragma once

#include "lexora-server/StandInFamily.h"
#include "lexora-server/StandInServer.h"

#include <QString>

class StandInRequest;

// The module catalogue: its parts are the files DIR/catalogue/*.xml, read at each request. The
// start list "download/module/hu_files.xml" names every part by its absolute address, dated by
// the file's modification time, so touching a file makes its part a changed one.
class CatalogueConversations : public StandInFamily {
public:
    static constexpr const char *startListPath = "/download/module/hu_files.xml";
    static constexpr const char *partsPath = "/download/module/catalogue/";
    static constexpr const char *folderName = "catalogue";

    explicit CatalogueConversations(StandInServer &server) : m_server(server) {}
    void addRoutes(StandInRoutes &routes) override;

private:
    QString folder() const;
    StandInServer::Reply startList() const;
    StandInServer::Reply part(const StandInRequest &request) const;

    StandInServer &m_server;
};
