#include "util/MyUtilArray.h"

#include "util/MyUtilSort.h"

#include <array>

namespace {

template <size_t N> using Columns = std::array<MyVector<Value> *, N>;
template <size_t N> using ConstColumns = std::array<const MyVector<Value> *, N>;

template <size_t N> MyVectorPtr<Value> toRows(const ConstColumns<N> &columns)
{
    auto rows = std::make_shared<MyVector<Value>>();
    const qsizetype n = columns[0]->size();
    rows->elements().reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i) {
        auto row = std::make_shared<MyVector<Value>>();
        for (const MyVector<Value> *column : columns)
            row->add(column->elementAt(i));
        rows->add(Value(std::move(row)));
    }
    return rows;
}

template <size_t N> void fromRows(const MyVector<Value> &rows, const Columns<N> &columns)
{
    for (MyVector<Value> *column : columns)
        column->removeAllElements();
    for (const Value &row : rows.elements())
        for (size_t c = 0; c < N; ++c)
            columns[c]->add(row.toVector()->elementAt(qsizetype(c)));
}

template <size_t N> void sortTogether(const Columns<N> &columns)
{
    ConstColumns<N> sources;
    for (size_t c = 0; c < N; ++c)
        sources[c] = columns[c];
    const MyVectorPtr<Value> rows = toRows<N>(sources);
    MyUtilSort::sortVectorTwoDimension(*rows);
    fromRows<N>(*rows, columns);
}

} // namespace

void MyUtilArray::sort2VectorsOneDimension(MyVector<Value> &a, MyVector<Value> &b) { sortTogether<2>({&a, &b}); }

void MyUtilArray::sort4VectorsOneDimension(MyVector<Value> &a, MyVector<Value> &b, MyVector<Value> &c,
                                           MyVector<Value> &d)
{
    sortTogether<4>({&a, &b, &c, &d});
}

MyVectorPtr<Value> MyUtilArray::convert2vectorsTo2dimVector(const MyVector<Value> &a, const MyVector<Value> &b)
{
    return toRows<2>({&a, &b});
}

MyVectorPtr<Value> MyUtilArray::convert4vectorsTo2dimVector(const MyVector<Value> &a, const MyVector<Value> &b,
                                                            const MyVector<Value> &c, const MyVector<Value> &d)
{
    return toRows<4>({&a, &b, &c, &d});
}

void MyUtilArray::convert2dimVectorTo2vectors(const MyVector<Value> &rows, MyVector<Value> &a, MyVector<Value> &b)
{
    fromRows<2>(rows, {&a, &b});
}

void MyUtilArray::convert2dimVectorTo4vectors(const MyVector<Value> &rows, MyVector<Value> &a, MyVector<Value> &b,
                                              MyVector<Value> &c, MyVector<Value> &d)
{
    fromRows<4>(rows, {&a, &b, &c, &d});
}

QStringList MyUtilArray::vectorToStringArray(const MyVector<Value> &texts)
{
    QStringList out;
    out.reserve(texts.size());
    for (const Value &t : texts.elements())
        out.append(t.isNull() ? QString() : t.toText());
    return out;
}
