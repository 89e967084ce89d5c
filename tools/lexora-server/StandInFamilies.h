#pragma once

#include <memory>
#include <vector>

class StandInFamily;
class StandInServer;

// The one place where the conversation families are registered with the server.
class StandInFamilies {
public:
    static std::vector<std::unique_ptr<StandInFamily>> create(StandInServer &server);
};
