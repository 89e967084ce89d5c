#pragma once

#include "lexora-server/StandInFamily.h"
#include "lexora-server/StandInServer.h"

#include <QDateTime>
#include <QString>

#include <optional>

class StandInRequest;

// A server list of online content: its parts are the files DIR/<folder>/*.xml, read at each
// request. The start list names every part by its absolute address in an element of the list's
// part tag, dated by the file's modification time, so touching a file makes its part a changed one.
class StartListConversations : public StandInFamily {
public:
    struct Paths {
        const char *startList; // "/download/module/hu_files.xml"
        const char *parts;     // "/download/module/catalogue/", each part's file name after it
        const char *folder;    // "catalogue", below DIR
        const char *partTag;   // "module"
    };

    StartListConversations(StandInServer &server, Paths paths) : m_server(server), m_paths(paths) {}
    void addRoutes(StandInRoutes &routes) override;

protected:
    // A part made when the folder holds none: its file name and date in the start list, and its text.
    struct MadePart {
        QString name;
        QDateTime date;
        QString text;
    };
    virtual std::optional<MadePart> madePart() const { return std::nullopt; }
    QString folder() const;
    StandInServer &server() const { return m_server; }

private:
    StandInServer::Reply startList() const;
    StandInServer::Reply part(const StandInRequest &request) const;

    StandInServer &m_server;
    Paths m_paths;
};
