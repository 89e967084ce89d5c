#include "lexora-server/StandInFamilies.h"

#include "lexora-server/GameConversations.h"
#include "lexora-server/StandInFamily.h"

std::vector<std::unique_ptr<StandInFamily>> StandInFamilies::create(StandInServer &server)
{
    std::vector<std::unique_ptr<StandInFamily>> families;
    // One line per family.
    families.push_back(std::make_unique<GameConversations>(server));
    return families;
}
