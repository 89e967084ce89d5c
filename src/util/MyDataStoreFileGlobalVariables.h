#pragma once

#include "util/MyDataStoreFileFormat.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class MyDataStoreFileWriterVariables;

// The state of one table of a table file: where its areas lie, its row count, its keys.
class MyDataStoreFileGlobalVariables {
public:
    MyDataStoreFileGlobalVariables() = default;

    QString dataFileName;
    QString pointerFileName;
    int64_t dataStart = 0;
    int64_t pointerStart = 0;
    bool readOnly = false;
    int64_t nextTableOffset = -1;
    std::array<uint8_t, MyDataStoreFileFormat::ROW_KEY.size()> rowKey{};
    std::array<uint8_t, MyDataStoreFileFormat::POINTER_KEY.size()> pointerKey{};
    int64_t rowCount = 0;
    int64_t pointerEntrySize = MyDataStoreFileFormat::MIN_POINTER_ENTRY_SIZE;
    std::vector<MyDataStoreFileWriterVariables *> handleSets;

    // Bounds every row read is checked against; set from the header at opening.
    int64_t dataLength = 0;
};
