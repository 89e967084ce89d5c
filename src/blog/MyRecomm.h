#pragma once

#include "db/MySysDataDbSQL.h"

#include <QString>

#include <cstdint>

class MyDataStore;

// One recommended shared list as the web site lists it and the table "recomm" keeps it.
class MyRecomm {
public:
    QString groupName, groupImageUrl, groupBackgroundColor;
    QString name, author, authorImageUrl, imageUrl;
    int64_t taskCount = 0;
    // These four name the shared list on the server.
    QString origProgramType, origModuleCode, origCategoryCode;
    int64_t origRegEmailId = 0;
    QString lang1, lang2;
    QString isQuiz = QStringLiteral("N");

    // From a row of MySysDataDbSQL::getRecomms; "id" and "order_num" are not kept.
    void fill(const MyDataStore &table, int64_t row);
    // The stored form, at that place of its import.
    MySysDataDbSQL::RecommValues values(int64_t orderNum) const;
};
