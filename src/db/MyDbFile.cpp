#include "db/MyDbFile.h"

#include "util/MyDataStore.h"
#include "util/MyDataStoreFile.h"
#include "util/MyException.h"

#include <QDebug>

MyDbFile::MyDbFile(QString filePath) : MyDb(std::move(filePath)) {}

std::optional<QString> MyDbFile::getDbParameter(const QString &name)
{
    if (!itemTable)
        throw MyException(QStringLiteral("The module file has no parameter table: ") + getFilePath());
    const Value value = itemTable->getProperty(name);
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

void MyDbFile::close()
{
    for (const auto &table : {wordTable, itemTable, wordCountIndexTable})
        if (table)
            MyDataStoreFile::of(*table).close();
}

QString MyDbFile::toString() const
{
    try {
        if (!itemTable)
            throw MyException(QStringLiteral("The module file has no parameter table: ") + getFilePath());
        const Value code = itemTable->getProperty(QStringLiteral("DICT_TYPE"));
        if (code.isNull())
            throw MyException(QStringLiteral("The module file has no module code: ") + getFilePath());
        return code.toString() + QStringLiteral(": ") + itemTable->properties.toString();
    } catch (const MyException &e) {
        qDebug().noquote() << e.toString() << e.stackTrace();
        return QStringLiteral("*");
    }
}
