#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <memory>
#include <optional>

class MyDataStoreFileGlobalVariables;

// Decodes one record body of a table file into one value per field. Every length is checked
// against the body before it is used, so a damaged body fails with a range or state error.
class MyDataStoreFileReadConvert {
public:
    explicit MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state)
        : result(std::make_shared<MyVector<Value>>()), m_state(state)
    {
    }
    // Decodes into a row that nobody else holds any more: each field is overwritten in place and
    // a text keeps its storage, so a scan allocates nothing per row. Inline, as a scan makes one
    // per row.
    MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state, std::shared_ptr<MyVector<Value>> recycled)
        : result(std::move(recycled)), m_state(state)
    {
    }
    MyDataStoreFileReadConvert(const MyDataStoreFileReadConvert &) = delete;
    MyDataStoreFileReadConvert &operator=(const MyDataStoreFileReadConvert &) = delete;

    // Unscrambles the body in place with the row key; result then holds its decoded fields.
    void step1(uint8_t *body, qsizetype length);
    // Decodes a body that is unscrambled already.
    void decode(const uint8_t *body, qsizetype length);

    // The order of key against the field at column of an unscrambled body, as
    // MyUtilEquality::compare(key, cell) gives it; a text is compared on its stored characters
    // without being built. None when the body has no such field.
    static std::optional<int> compareField(const MyDataStoreFileGlobalVariables &state, const uint8_t *body,
                                           qsizetype length, int64_t column, const Value &key);

    std::shared_ptr<MyVector<Value>> result;

private:
    friend class MyDataStoreFile;
    // A text list's nested body may hold texts and nulls only, so it never nests further.
    template <bool Nested> void decodeFields(const uint8_t *body, qsizetype length);

    const MyDataStoreFileGlobalVariables &m_state;
};
