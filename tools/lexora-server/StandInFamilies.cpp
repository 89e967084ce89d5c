#include "lexora-server/StandInFamilies.h"

#include "lexora-server/StandInFamily.h"

std::vector<std::unique_ptr<StandInFamily>> StandInFamilies::create(StandInServer &server)
{
    std::vector<std::unique_ptr<StandInFamily>> families;
    // One line per family.
    (void)server;
    return families;
}
