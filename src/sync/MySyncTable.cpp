#include "sync/MySyncTable.h"

using namespace Qt::StringLiterals;

bool MySyncTable::KeyFilter::accepts(const Value &value) const
{
    if (!value.isText())
        return false;
    return prefix ? value.toText().startsWith(text) : value.toText() == text;
}

MySyncTable::MySyncTable(MySysDataDbSQL &database, QString shortName, MyDbSQLTable declaration)
    : db(&database), shortTableName(std::move(shortName)), tableName(declaration.getTableName()),
      m_declaration(std::move(declaration))
{
    for (qsizetype i = 0; i < m_declaration.getColumnCount(); ++i) {
        const QString &name = m_declaration.getColumnName(i);
        columnV << name;
        columnTypeV << m_declaration.getColumnDSType(i);
        if (m_declaration.isColumnPartOfUniqueIndex(name))
            uniqueColumnV << name;
    }
}

void MySyncTable::removeColumn()
{
    for (qsizetype i = 0; i < columnV.size(); ++i) {
        if (columnV[i].compare(u"module_code"_s, Qt::CaseInsensitive) == 0) {
            columnV.removeAt(i);
            columnTypeV.removeAt(i);
            return;
        }
    }
}

QString MySyncTable::andWhereCondition() const { return whereCondition ? u" and "_s + *whereCondition : QString(); }

std::optional<QString> MySyncTable::declaredColumn(const QString &name) const
{
    const qsizetype at = m_declaration.findColumn(name);
    if (at < 0)
        return std::nullopt;
    return m_declaration.getColumnName(at);
}

bool MySyncTable::isKeyColumn(const QString &name) const { return uniqueColumnV.contains(name, Qt::CaseInsensitive); }
