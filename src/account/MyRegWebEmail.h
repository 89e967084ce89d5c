#pragma once

#include <QString>

#include <optional>

// The account record of an account reply: the "email" element.
class MyRegWebEmail {
public:
    std::optional<QString> email;
    // Whether the account has a password yet. The reply's "password" attribute is read only for
    // this: the program never needs the password itself back from the server.
    bool hasPassword = false;
};
