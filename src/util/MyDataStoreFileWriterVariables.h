#pragma once

#include "util/MyDataStoreFileHandle.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <memory>

class MyDataStoreFile;
class MyDataStoreFileGlobalVariables;

// The read handles of one table and its one-row cache. The tables of one file share the
// handles of the file's first table, so closing any of them closes the file for all.
class MyDataStoreFileWriterVariables {
public:
    // Registers on the reader's state; takes the handles of first, or opens the data handle.
    MyDataStoreFileWriterVariables(MyDataStoreFile &reader, const MyDataStoreFileWriterVariables *first);
    ~MyDataStoreFileWriterVariables();
    MyDataStoreFileWriterVariables(const MyDataStoreFileWriterVariables &) = delete;
    MyDataStoreFileWriterVariables &operator=(const MyDataStoreFileWriterVariables &) = delete;

    // Unregisters and closes both handles; a second close is ignored.
    void close();
    QString toString() const;

    std::shared_ptr<MyDataStoreFileHandle> rWriterDataFile;
    std::shared_ptr<MyDataStoreFileHandle> rWriterDataPointerFile;
    int64_t cachedRowIndex = -1;
    std::shared_ptr<MyVector<Value>> cachedRow;
    MyDataStoreFileGlobalVariables &state;
};
