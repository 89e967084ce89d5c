#include "util/MyDataStore.h"

#include "util/MyResultSet.h"

MyDataStore::MyDataStore(MyResultSet &result, const MyVector<Value> *typeCodes)
{
    getRSInfo(result, typeCodes);
    getRSData(result, -1);
    setColumnCount();
}

void MyDataStore::getRSInfo(const MyResultSet &result, const MyVector<Value> *typeCodes)
{
    clearColumnAttributes();
    const int n = result.columnCount();
    for (int c = 0; c < n; ++c) {
        const QString name = result.columnName(c).trimmed();
        const int64_t code = typeCodes ? typeCodes->elementAt(c).toInt() : 3;
        colNameV.add(name);
        colLabelV.add(name);
        colAttr2V.add(QString());
        colKindV.add(int(kindOfTypeCode(code)));
        colAttr4V.add(0);
        colTypeV.add(code);
        colAttr6V.add(QString());
        colAttr7V.add(0);
        colAttr8V.add(0);
        colFlag9V.add(true);
        colFlag10V.add(false);
        colFlag11V.add(true);
    }
}

void MyDataStore::getRSData(MyResultSet &result, int64_t rowLimit)
{
    MyVector<RowPtr> &target = rows();
    target.removeAllElements();
    const int n = result.columnCount();
    while ((rowLimit < 0 || target.size() < rowLimit) && result.next()) {
        auto row = std::make_shared<Row>();
        row->elements().reserve(size_t(n));
        for (int c = 0; c < n; ++c)
            row->elements().push_back(result.value(c));
        target.add(std::move(row));
    }
}
