#pragma once

class StandInRoutes;

// One family of conversations of the stand-in server (the account requests, the picture search,
// ...). A family is made once per server with the server at hand, creates its own tables in the
// server's file in its constructor, and adds the routes it answers.
class StandInFamily {
public:
    virtual ~StandInFamily() = default;
    virtual void addRoutes(StandInRoutes &routes) = 0;
};
