#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <memory>

class MyDataStoreFileGlobalVariables;

// Decodes one record body of a table file into one value per field. Every length is checked
// against the body before it is used, so a damaged body fails with a range or state error.
class MyDataStoreFileReadConvert {
public:
    explicit MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state);

    // Unscrambles the body in place with the row key and appends its decoded fields to result.
    void step1(uint8_t *body, qsizetype length);

    std::shared_ptr<MyVector<Value>> result = std::make_shared<MyVector<Value>>();

private:
    friend class MyDataStoreFile;
    // A text list's nested body may hold texts and nulls only, so it never nests further.
    void decodeFields(const uint8_t *body, qsizetype length, bool nested);

    const MyDataStoreFileGlobalVariables &m_state;
};
