#pragma once

#include "util/MyDataStore.h"

#include <cstdint>
#include <memory>

// Shared lists as rows: the hits of a search, the recommended lists, or the one list chosen for a
// download. Every column is text but the account number and the word count.
class MySearchSharedDataStore : public MyDataStore {
public:
    enum Column : int64_t {
        PROGRAM_TYPE,
        REG_EMAIL_ID,
        TABLE_UNIQUE_CODE,
        MODULE_CODE,
        CATEGORY_CODE,
        LANG1,
        LANG2,
        IS_QUIZ,
        QUIZ_HEADER_XML,
        DIFFICULTY,
        PRIMARY_TAG,
        TAGS,
        NAME,
        DESCRIPTION,
        FOLDER_NAME,
        IMAGE_URL,
        IMAGE_AUTHOR,
        WORD_COUNT,
    };
    static constexpr int64_t columnCount = WORD_COUNT + 1;

    MySearchSharedDataStore();

    // The column's name, as the server names the attribute.
    static QString columnName(int64_t column);
    static bool isIntegerColumn(int64_t column) { return column == REG_EMAIL_ID || column == WORD_COUNT; }

    std::optional<QString> text(int64_t row, Column column) const { return getStringValueAt2(row, column); }
    void set(int64_t row, Column column, const Value &value) { setValueAt2(value, row, column); }
    // The rows of the page appended, in their order.
    void append(const MySearchSharedDataStore &page);
};

using MySearchSharedDataStorePtr = std::shared_ptr<MySearchSharedDataStore>;
