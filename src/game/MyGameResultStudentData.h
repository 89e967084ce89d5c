#pragma once

#include <QString>

#include <cstdint>

// One player of a game's statistics reply.
struct MyGameResultStudentData {
    QString nickname;
    QString email;
    int64_t resultCount = 0;
    QString host1;
    QString host2;
};
