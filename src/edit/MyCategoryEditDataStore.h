#pragma once

#include "util/MyDataStore.h"

#include <cstdint>

// The row table of the list editor (and of a downloaded shared list): one row per word or quiz
// item, with the picture chosen for it that is not saved yet. Rows start with every cell empty.
class MyCategoryEditDataStore : public MyDataStore {
public:
    // The column numbers, in table order.
    enum Column : int64_t {
        WORD_CODE,
        ORDER_NUM,
        WORD1,
        WORD2,
        WORD1_SEARCH,
        WORD2_SEARCH,
        SOURCE,
        MODIFY_DATE,
        ORIG_WORD_CODE,
        SUBCATEGORY_CODE,
        IMAGE_TMPFILENAME,
        IMAGE_TMPDATA,
        IMAGE_URL,
        IMAGE_AUTHOR,
        IMAGE_TMP_IS_EDITED,
        QUIZ_XML,
    };

    MyCategoryEditDataStore();

    // A text cell; none for an empty cell.
    std::optional<QString> text(int64_t row, Column column) const { return getStringValueAt2(row, column); }
    std::optional<QByteArray> bytes(int64_t row, Column column) const;
    void set(int64_t row, Column column, const Value &value) { setValueAt2(value, row, column); }
};

using MyCategoryEditDataStorePtr = std::shared_ptr<MyCategoryEditDataStore>;
