#pragma once

#include "util/MyDataStoreBase.h"

#include <cstdint>

class MyResultSet;

// The row table as a query returns it: columns from the result's names and the given type codes
// (1 integer, 2 real, 3 text, 4 bytes, 5 change mark), rows copied from the result once.
class MyDataStore : public MyDataStoreBase {
public:
    MyDataStore() = default;
    // typeCodes: one code per result column, or none (every column then gets code 3).
    explicit MyDataStore(MyResultSet &result, const MyVector<Value> *typeCodes = nullptr);

    void getRSInfo(const MyResultSet &result, const MyVector<Value> *typeCodes);
    // rowLimit -1 reads every row.
    void getRSData(MyResultSet &result, int64_t rowLimit);
};

using MyDataStorePtr = std::shared_ptr<MyDataStore>;
