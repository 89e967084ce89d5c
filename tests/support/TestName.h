#pragma once

#include <cctype>
#include <string>

// Turns a case's description into a GoogleTest parameter name ("null sorts first" -> "null_sorts_first").
inline std::string testName(const char *description)
{
    std::string name;
    for (const char *p = description; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        name += std::isalnum(c) ? char(c) : '_';
    }
    return name;
}
