#pragma once

#include "lexora-server/StartListConversations.h"

// The module catalogue: its parts are the files DIR/catalogue/*.xml, listed in the start list
// "download/module/hu_files.xml". While that folder holds none, one part made from the archives
// in DIR/modules serves, so a folder of archives serves as it is.
class CatalogueConversations : public StartListConversations {
public:
    static constexpr const char *startListPath = "/download/module/hu_files.xml";
    static constexpr const char *partsPath = "/download/module/catalogue/";
    static constexpr const char *folderName = "catalogue";

    explicit CatalogueConversations(StandInServer &server)
        : StartListConversations(server, {startListPath, partsPath, folderName, "module"})
    {
    }

protected:
    std::optional<MadePart> madePart() const override;
};
