#pragma once

#include "db/MyDbSQLTable.h"
#include "util/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class MySysDataDbSQL;

// One synchronised table: its name on the wire, the columns that travel with their type codes, the
// key columns, and what keeps the learner's own rows apart from those that come with the modules.
class MySyncTable {
public:
    // A test on one key value of a received row: the value of the column is the text, or begins
    // with it. The value itself is tested, so a module code that merely contains "CUSTOM" is no
    // own list.
    struct KeyFilter {
        QString column;
        QString text;
        bool prefix = false;

        static KeyFilter equalTo(QString column, QString text) { return {std::move(column), std::move(text), false}; }
        static KeyFilter beginningWith(QString column, QString text)
        {
            return {std::move(column), std::move(text), true};
        }
        bool accepts(const Value &value) const;
    };

    MySyncTable(MySysDataDbSQL &db, QString shortTableName, MyDbSQLTable declaration);

    // Takes "module_code" out of the travelling columns; the key stays as it is.
    void removeColumn();
    // " and " and the condition, or "" for a table without one.
    QString andWhereCondition() const;
    // The declared name of a received column (names compared ignoring case); none for a name the
    // table does not declare.
    std::optional<QString> declaredColumn(const QString &name) const;
    bool isKeyColumn(const QString &name) const;

    MySysDataDbSQL *db;
    QString shortTableName;
    QString tableName;
    QStringList columnV;
    QList<int> columnTypeV;
    QStringList uniqueColumnV;
    std::optional<QString> whereCondition;
    std::optional<KeyFilter> deleteKeyFilter;
    std::optional<KeyFilter> insertKeyFilter;

private:
    MyDbSQLTable m_declaration;
};
