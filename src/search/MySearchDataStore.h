#pragma once

#include "util/MyDataStore.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class MyWordData;

// The result table of the local search: one row per hit, in the order the search ranks them.
// MODULECODE is "CUSTOM" for an own word; INDEX is the word's row in its module's word table, or
// -2 where the row carries a word code instead; WORD_CODE is set for own words only; IS_EXAMPLE
// tells a hit in an example sentence of the word.
class MySearchDataStore : public MyDataStore {
public:
    static inline const QString CUSTOM = QStringLiteral("CUSTOM");
    static constexpr int64_t BY_WORD_CODE = -2;
    enum ColumnIndex { MODULECODE = 0, INDEX = 1, WORD_CODE = 2, IS_EXAMPLE = 3 };

    MySearchDataStore();

    static RowPtr makeRow(const std::optional<QString> &moduleCode, int64_t index,
                          const std::optional<QString> &wordCode, bool isExample);
    // The hit's word record, resolved but not loaded; the British form is not appended.
    std::shared_ptr<MyWordData> getWordData(int64_t row) const;
};

using MySearchDataStorePtr = std::shared_ptr<MySearchDataStore>;
