#pragma once

#include "db/MyDbSQL.h"

#include <cstdint>

// The system database "MySysData.db": the one store of the learner's data and settings. It adds
// the learner tables to the base schema, the never-send marking of old files on upgrade, and the
// tombstones that tell the synchronisation about deleted rows. Operations here open no transaction
// of their own; callers that change many rows frame them.
class MySysDataDbSQL : public MyDbSQL {
public:
    MySysDataDbSQL(const QString &path, bool create);

    MyVector<MyDbSQLTable> getTableDefs() override;
    QString getDefStruVersion() override;

    // Marks rows that older versions made for module words without learning data as never to be
    // sent, so the first synchronisation leaves them alone.
    void updateLearnwordRowsDoNotNeedToSynchronize();
    // Records that the row of the table with that key was deleted; a second record replaces the first.
    void addSyncDeleted(const QString &tableName, const QString &tableUniqueCode);

    // Learning-time credit carried over to the next statistics step, in milliseconds.
    int64_t learnTimeRemainderMs = 0;

protected:
    void upgradeData(const QString &fromVersion) override;
};
