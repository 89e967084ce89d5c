#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class MyDbSQL;

// The declaration of one SQLite table: its columns (name, type, constraint, default as written
// into the SQL) and its indexes. Every statement that creates, drops or rebuilds the table is
// generated from it, and the synchronisation reads column types and unique keys from it.
class MyDbSQLTable {
public:
    struct ColumnDef {
        QString name;
        QString type;
        QString constraint;                  // "" when there is none
        std::optional<QString> defaultValue; // exactly as written into the SQL: 0, '' or N
    };
    struct IndexDef {
        QString kind;  // "UNIQUE INDEX" or "INDEX"
        QString name;
        QStringList columns;
    };

    explicit MyDbSQLTable(QString tableName);

    MyDbSQLTable &addDef(const QString &name, const QString &type, const QString &constraint = {},
                         const std::optional<QString> &defaultValue = std::nullopt);
    MyDbSQLTable &addIndex(const QString &kind, const QString &name, const QStringList &columns);
    // Appends the two synchronisation change marks, "mod_up_id" and "mod_dev_id" (INTEGER NOT NULL
    // default 0).
    MyDbSQLTable &addChangeMarks();

    const QString &getTableName() const { return m_tableName; }
    qsizetype getColumnCount() const { return qsizetype(m_columns.size()); }
    qsizetype getIndexCount() const { return qsizetype(m_indexes.size()); }
    const ColumnDef &getColumn(qsizetype i) const { return m_columns.at(size_t(i)); }
    const IndexDef &getIndex(qsizetype i) const { return m_indexes.at(size_t(i)); }
    const QString &getColumnName(qsizetype i) const { return getColumn(i).name; }
    const QString &getColumnType(qsizetype i) const { return getColumn(i).type; }
    // The row-table type code of a column: 1 integer (5 for the change mark "mod_up_id"), 2 real,
    // 3 text, 4 bytes.
    int getColumnDSType(qsizetype i) const;
    const QString &getIndexUnique(qsizetype i) const { return getIndex(i).kind; }
    bool isColumnPartOfUniqueIndex(const QString &columnName) const;
    // The position of a column by name, ignoring case; -1 when there is none.
    qsizetype findColumn(const QString &columnName) const;

    QString getCreateTable() const { return getCreateTable(m_tableName); }
    // The same columns under another table name (the temporary copy of a rebuild).
    QString getCreateTable(const QString &tableName) const;
    QString getCreateIndex(qsizetype i) const;
    QString getDropTable() const { return dropTableStatement(m_tableName); }
    static QString dropTableStatement(const QString &tableName);
    // The declared columns that the existing table also has, as declared, joined by ", ".
    QString getColumnNames(const MyDbSQLTable &existing) const;

    // Fills an empty declaration from the table of the same name as it exists in the database.
    // No indexes are read.
    void fillTableNameFromDb(MyDbSQL &db);

    static bool isTextType(const QString &type);
    // The default of a column compared the way the upgrade compares it: for text types an absent
    // or unquoted default becomes a quoted literal ('' for none); other types keep theirs.
    static std::optional<QString> normalizedDefault(const QString &declaredType,
                                                    const std::optional<QString> &defaultValue);

private:
    QString m_tableName;
    std::vector<ColumnDef> m_columns;
    std::vector<IndexDef> m_indexes;
};
