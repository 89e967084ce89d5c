#pragma once

#include "db/MyDb.h"
#include "util/MyObject.h"

#include <QString>

#include <memory>
#include <optional>

class MyDataStore;

// A database held in a table file. The ITEM table's properties are its parameters; WORD and
// WORD_COUNT_INDEX are loaded and closed with the file.
class MyDbFile : public MyDb, public MyObject {
public:
    // The ITEM table's property of that name as text, or null; an error without an ITEM table.
    std::optional<QString> getDbParameter(const QString &name) override;
    virtual void close();
    // The module code, ": " and the parameters; "*" when they cannot be read.
    QString toString() const override;

protected:
    explicit MyDbFile(QString filePath);

    std::shared_ptr<MyDataStore> wordTable;
    std::shared_ptr<MyDataStore> itemTable;
    std::shared_ptr<MyDataStore> wordCountIndexTable;
};
