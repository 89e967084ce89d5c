#pragma once

#include "lexora-server/StartListConversations.h"

// The recommended shared lists: their parts are the files DIR/recomms/*.xml, listed in the start
// list "download/module/recomms.xml".
class RecommConversations : public StartListConversations {
public:
    static constexpr const char *startListPath = "/download/module/recomms.xml";
    static constexpr const char *partsPath = "/download/module/recomms/";
    static constexpr const char *folderName = "recomms";

    explicit RecommConversations(StandInServer &server)
        : StartListConversations(server, {startListPath, partsPath, folderName, "recomm"})
    {
    }
};
