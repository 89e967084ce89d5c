#pragma once

#include "db/MySysDataDbSQL.h"
#include "support/RawSqlite.h"

#include <gtest/gtest.h>

// Checks that a database file holds every declared table with exactly the declared columns, and
// (with checkIndexes) exactly the declared indexes.
inline void expectSchemaAsDeclared(MySysDataDbSQL &db, const QString &path, bool checkIndexes = true)
{
    RawSqlite raw(path);
    MyVector<MyDbSQLTable> tables = db.getTableDefs();
    ASSERT_EQ(tables.size(), 21);
    int declaredIndexes = 0;
    for (const MyDbSQLTable &table : tables) {
        const QString &name = table.getTableName();
        ASSERT_TRUE(db.isTableExist(name)) << name.toStdString();
        EXPECT_TRUE(db.getUpdateTableRuns(table).isEmpty()) << name.toStdString() << " differs from its declaration";
        if (!checkIndexes)
            continue;
        for (qsizetype i = 0; i < table.getIndexCount(); ++i) {
            const auto &index = table.getIndex(i);
            ++declaredIndexes;
            EXPECT_EQ(raw.column(QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(index.name)),
                      index.columns)
                << index.name.toStdString();
            EXPECT_EQ(raw.scalar(QStringLiteral("SELECT \"unique\" FROM pragma_index_list('%1') WHERE name = '%2'")
                                     .arg(name, index.name)),
                      index.kind == QStringLiteral("UNIQUE INDEX") ? QStringLiteral("1") : QStringLiteral("0"))
                << index.name.toStdString();
        }
    }
    if (checkIndexes) {
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'")).toInt(),
                  declaredIndexes);
    }
}
