#pragma once

#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

class MyDataStoreFileGlobalVariables;

// Decodes one record body of a table file into one value per field. Every length is checked
// against the body before it is used, so a damaged body fails with a range or state error.
class MyDataStoreFileReadConvert {
public:
    explicit MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state);
    // Decodes into a row that nobody else holds any more and refills its texts' storage, so a
    // scan allocates nothing per row; spare holds the old fields meanwhile and keeps its capacity.
    MyDataStoreFileReadConvert(const MyDataStoreFileGlobalVariables &state,
                               std::shared_ptr<MyVector<Value>> recycled, std::vector<Value> &spare);
    ~MyDataStoreFileReadConvert();
    MyDataStoreFileReadConvert(const MyDataStoreFileReadConvert &) = delete;
    MyDataStoreFileReadConvert &operator=(const MyDataStoreFileReadConvert &) = delete;

    // Unscrambles the body in place with the row key and appends its decoded fields to result.
    void step1(uint8_t *body, qsizetype length);

    std::shared_ptr<MyVector<Value>> result;

private:
    friend class MyDataStoreFile;
    // A text list's nested body may hold texts and nulls only, so it never nests further.
    void decodeFields(const uint8_t *body, qsizetype length, bool nested);
    // The storage of the old row's text at the next field's place, sized to length characters.
    QString storageForText(qsizetype length);

    std::vector<Value> *m_spare = nullptr;

    const MyDataStoreFileGlobalVariables &m_state;
};
