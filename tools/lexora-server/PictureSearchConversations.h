#pragma once

#include "lexora-server/StandInFamily.h"

#include <QString>
#include <QStringList>

class StandInServer;

// The picture search of the sync server ("sync/imagesearch.php") over the pictures in
// DIR/pictures, and those pictures themselves ("/pictures/NAME"), so the picture search and the
// add-to-own-list page work on one machine. A picture is found when each word of the query is
// part of its file name (ignoring case); its id is its place in the folder's name order, from 1.
class PictureSearchConversations : public StandInFamily {
public:
    static constexpr int maxCount = 100;

    explicit PictureSearchConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    QString folder() const;
    // The picture files, in name order.
    QStringList pictures() const;

    StandInServer &m_server;
};
