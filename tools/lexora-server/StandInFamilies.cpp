#include "lexora-server/StandInFamilies.h"

#include "lexora-server/AccountConversations.h"
#include "lexora-server/CatalogueConversations.h"
#include "lexora-server/GameConversations.h"
#include "lexora-server/ModuleArchiveConversations.h"
#include "lexora-server/NewsConversations.h"
#include "lexora-server/PictureSearchConversations.h"
#include "lexora-server/RecommConversations.h"
#include "lexora-server/SharedListConversations.h"
#include "lexora-server/StandInFamily.h"
#include "lexora-server/SyncConversations.h"

std::vector<std::unique_ptr<StandInFamily>> StandInFamilies::create(StandInServer &server)
{
    std::vector<std::unique_ptr<StandInFamily>> families;
    // One line per family.
    families.push_back(std::make_unique<AccountConversations>(server));
    families.push_back(std::make_unique<PictureSearchConversations>(server));
    families.push_back(std::make_unique<CatalogueConversations>(server));
    families.push_back(std::make_unique<ModuleArchiveConversations>(server));
    families.push_back(std::make_unique<RecommConversations>(server));
    families.push_back(std::make_unique<NewsConversations>(server));
    families.push_back(std::make_unique<SyncConversations>(server));
    families.push_back(std::make_unique<GameConversations>(server));
    families.push_back(std::make_unique<SharedListConversations>(server));
    return families;
}
