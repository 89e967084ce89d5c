#include "db/MyDbSQLTable.h"

#include "util/MyDataStore.h"
#include "db/MyDbSQL.h"

using namespace Qt::StringLiterals;

MyDbSQLTable::MyDbSQLTable(QString tableName) : m_tableName(std::move(tableName)) {}

MyDbSQLTable &MyDbSQLTable::addDef(const QString &name, const QString &type, const QString &constraint,
                                   const std::optional<QString> &defaultValue)
{
    m_columns.push_back({name, type, constraint, defaultValue});
    return *this;
}

MyDbSQLTable &MyDbSQLTable::addIndex(const QString &kind, const QString &name, const QStringList &columns)
{
    m_indexes.push_back({kind, name, columns});
    return *this;
}

MyDbSQLTable &MyDbSQLTable::addChangeMarks()
{
    for (const QString &mark : {u"mod_up_id"_s, u"mod_dev_id"_s})
        addDef(mark, u"INTEGER"_s, u"NOT NULL"_s, u"0"_s);
    return *this;
}

int MyDbSQLTable::getColumnDSType(qsizetype i) const
{
    const ColumnDef &c = getColumn(i);
    const QString type = c.type.toUpper();
    if (type == u"INTEGER")
        return c.name.compare(u"mod_up_id", Qt::CaseInsensitive) == 0 ? 5 : 1;
    if (type == u"NUMERIC" || type == u"REAL")
        return 2;
    if (type == u"BLOB")
        return 4;
    return 3;
}

bool MyDbSQLTable::isColumnPartOfUniqueIndex(const QString &columnName) const
{
    for (const IndexDef &index : m_indexes)
        if (index.kind.contains(u"UNIQUE") && index.columns.contains(columnName, Qt::CaseInsensitive))
            return true;
    return false;
}

qsizetype MyDbSQLTable::findColumn(const QString &columnName) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(columnName, Qt::CaseInsensitive) == 0)
            return qsizetype(i);
    return -1;
}

QString MyDbSQLTable::getCreateTable(const QString &tableName) const
{
    QString sql = u"CREATE TABLE "_s + tableName + u" (\n"_s;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const ColumnDef &c = m_columns[i];
        if (i > 0)
            sql += u",\n"_s;
        sql += u"        "_s + c.name + u' ' + c.type;
        if (!c.constraint.isEmpty())
            sql += u' ' + c.constraint;
        if (c.defaultValue && !c.defaultValue->isEmpty())
            sql += u" default "_s + *c.defaultValue;
    }
    return sql + u")\n"_s;
}

QString MyDbSQLTable::getCreateIndex(qsizetype i) const
{
    const IndexDef &index = getIndex(i);
    QStringList columns;
    for (const QString &column : index.columns)
        columns += u' ' + column;
    return u"CREATE "_s + index.kind + u' ' + index.name + u" ON "_s + m_tableName + u'(' + columns.join(u", "_s)
        + u')';
}

QString MyDbSQLTable::dropTableStatement(const QString &tableName)
{
    return u"DROP TABLE "_s + tableName + u" \n"_s;
}

QString MyDbSQLTable::getColumnNames(const MyDbSQLTable &existing) const
{
    QStringList common;
    for (const ColumnDef &c : m_columns)
        if (existing.findColumn(c.name) >= 0)
            common += c.name;
    return common.join(u", "_s);
}

void MyDbSQLTable::fillTableNameFromDb(MyDbSQL &db)
{
    const auto info = db.query(u"PRAGMA table_info("_s + m_tableName + u')');
    const auto probe = db.query(u"SELECT * FROM "_s + m_tableName + u" WHERE 0=1"_s);
    const int64_t nameCol = info->getColumnNumber(u"name"_s);
    const int64_t typeCol = info->getColumnNumber(u"type"_s);
    const int64_t notNullCol = info->getColumnNumber(u"notnull"_s);
    const int64_t defaultCol = info->getColumnNumber(u"dflt_value"_s);
    for (int64_t col = 0; col < probe->getColumnCount(); ++col) {
        const QString name = probe->getColumnLabel(col);
        ColumnDef def{name, u"VARCHAR"_s, {}, std::nullopt};
        for (int64_t row = 0; row < info->getRowCount(); ++row) {
            if (info->getStringValueAt2(row, nameCol).value_or(QString()).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            def.type = info->getStringValueAt2(row, typeCol).value_or(QString());
            def.constraint = info->getLongValueAt2(row, notNullCol).value_or(0) == 1 ? u"NOT NULL"_s : QString();
            def.defaultValue = info->getStringValueAt2(row, defaultCol);
            break;
        }
        addDef(def.name, def.type, def.constraint, def.defaultValue);
    }
}

bool MyDbSQLTable::isTextType(const QString &type)
{
    for (const char16_t *textType : {u"VARCHAR", u"TEXT", u"CHAR", u"LONGVARCHAR"})
        if (type.compare(QStringView(textType), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<QString> MyDbSQLTable::normalizedDefault(const QString &declaredType,
                                                      const std::optional<QString> &defaultValue)
{
    if (!isTextType(declaredType))
        return defaultValue;
    const QString text = defaultValue.value_or(QString());
    return text.startsWith(u'\'') ? text : MyDbSQL::quote2(text);
}
