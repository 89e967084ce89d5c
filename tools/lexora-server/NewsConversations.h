#pragma once

#include "lexora-server/StartListConversations.h"

// The news: the public messages are the files DIR/news/*.xml, listed in the start list
// "download/module/blogs.xml"; the personal feed ("index.php", code "blogs", operation "BLOGS")
// answers the "<blog>" elements of table "personal_news" (email, body) for the account whose
// "pwbc" is one of its kept hashes, and an empty list to anyone else.
class NewsConversations : public StartListConversations {
public:
    static constexpr const char *startListPath = "/download/module/blogs.xml";
    static constexpr const char *partsPath = "/download/module/news/";
    static constexpr const char *folderName = "news";

    explicit NewsConversations(StandInServer &server);
    void addRoutes(StandInRoutes &routes) override;

private:
    StandInServer::Reply personalFeed(const StandInRequest &request) const;
};
