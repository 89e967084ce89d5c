#include "util/MyUtilSort.h"

#include "util/MyDataStoreBase.h"
#include "util/MyDataStoreReader.h"
#include "util/MyException.h"

namespace {

using Row = MyUtilSort::Row;
using RowPtr = MyUtilSort::RowPtr;

// A row list whose elements are rows held as values; a non-row element is a type error.
const RowPtr &rowOf(const Value &element) { return element.toVector(); }
const RowPtr &rowOf(const RowPtr &element)
{
    if (!element)
        throw MyStateError(QStringLiteral("Row list holds no row"));
    return element;
}

template <typename Element> struct RowSeq {
    std::vector<Element> &elements;
    const std::vector<int64_t> &columns;

    RowPtr pivot(int64_t i) const { return rowOf(elements[size_t(i)]); }
    int compare(int64_t i, const RowPtr &pivot) const
    {
        return MyUtilSort::compareRows(*rowOf(elements[size_t(i)]), *pivot, columns);
    }
    void swap(int64_t i, int64_t j) { std::swap(elements[size_t(i)], elements[size_t(j)]); }
};

struct FileSeq {
    MyDataStoreReader &reader;
    const std::vector<int64_t> &columns;

    RowPtr pivot(int64_t i) const { return reader.getRow(i); }
    int compare(int64_t i, const RowPtr &pivot) const
    {
        return MyUtilSort::compareRows(*reader.getRow(i), *pivot, columns);
    }
    void swap(int64_t i, int64_t j) { reader.swapRow(i, j); }
};

// Every sort column on its own is in order between each pair of neighbours.
template <typename RowAt> bool rowsSorted(int64_t count, const std::vector<int64_t> &columns, RowAt rowAt)
{
    RowPtr previous = count > 0 ? rowAt(0) : nullptr;
    for (int64_t i = 1; i < count; ++i) {
        RowPtr next = rowAt(i);
        for (const int64_t c : columns)
            if (MyUtilEquality::compare(previous->elementAt(c), next->elementAt(c)) > 0)
                return false;
        previous = std::move(next);
    }
    return true;
}

template <typename Element>
bool isSortedRowList(const MyVector<Element> &rows, const MyVector<Value> &columns)
{
    const auto &elements = rows.elements();
    return rowsSorted(rows.size(), MyUtilSort::columnNumbers(columns),
                      [&](int64_t i) { return rowOf(elements[size_t(i)]); });
}

template <typename Element>
int64_t quickSortRowList(MyVector<Element> &rows, int64_t first, int64_t last, const MyVector<Value> &columns,
                         int64_t tracked)
{
    const std::vector<int64_t> numbers = MyUtilSort::columnNumbers(columns);
    RowSeq<Element> seq{rows.elements(), numbers};
    return sortcore::quickSort(seq, first, last, tracked);
}

template <typename Element>
int64_t sortRowList(MyVector<Element> &rows, const MyVector<Value> &columns, int64_t tracked)
{
    if (isSortedRowList(rows, columns))
        return tracked;
    return quickSortRowList(rows, 0, rows.size() - 1, columns, tracked);
}

// Text keys in upper case, as the case-insensitive search compares them.
Value upperCased(const Value &v) { return v.isText() ? Value(v.toText().toUpper()) : v; }

struct SearchRange {
    int64_t first, last;
};

// The order of the keys against one row; a text key against an upper-cased cell when foldCase.
int compareKeys(const Row &row, const std::vector<int64_t> &columns, const std::vector<Value> &keys, bool foldCase)
{
    for (size_t k = 0; k < keys.size(); ++k) {
        const Value &cell = row.elementAt(columns[k]);
        const bool fold = foldCase && keys[k].isText();
        const int r = MyUtilEquality::compare(keys[k], fold ? Value(cell.toText().toUpper()) : cell);
        if (r != 0)
            return r;
    }
    return 0;
}

// The keys against one row of the table; a file-backed table compares on the file's bytes.
int probe(const MyDataStoreBase &table, int64_t row, const std::vector<int64_t> &columns,
          const std::vector<Value> &keys)
{
    if (const auto &reader = table.dataStoreFile())
        if (const std::optional<int> order = reader->compareStoredKeys(row, columns, keys))
            return *order;
    return compareKeys(*table.getFullRow(row), columns, keys, false);
}

// The binary search proper, in the table's own (case-sensitive) order. Returns the first equal
// row, or -1 with the insertion point in *insertion.
int64_t searchSorted(const MyDataStoreBase &table, SearchRange range, const std::vector<int64_t> &columns,
                     const std::vector<Value> &keys, int64_t *insertion)
{
    const int64_t lowest = range.first;
    while (range.first <= range.last) {
        const int64_t middle = range.first + (range.last - range.first) / 2;
        const int r = probe(table, middle, columns, keys);
        if (r < 0) {
            range.last = middle - 1;
        } else if (r > 0) {
            range.first = middle + 1;
        } else {
            int64_t hit = middle;
            while (hit > lowest && probe(table, hit - 1, columns, keys) == 0)
                --hit;
            return hit;
        }
    }
    *insertion = range.first;
    return -1;
}

} // namespace

std::vector<int64_t> MyUtilSort::columnNumbers(const MyVector<Value> &columns)
{
    std::vector<int64_t> numbers;
    numbers.reserve(size_t(columns.size()));
    for (const Value &c : columns.elements())
        numbers.push_back(c.toInt());
    return numbers;
}

int MyUtilSort::compareRows(const Row &a, const Row &b, const std::vector<int64_t> &columns)
{
    for (const int64_t c : columns)
        if (const int r = MyUtilEquality::compare(a.elementAt(c), b.elementAt(c)))
            return r;
    return 0;
}

void MyUtilSort::checkRange(int64_t size, int64_t first, int64_t last)
{
    if (first < last && (first < 0 || last >= size))
        throw MyRangeError(QStringLiteral("Sort range %1..%2 outside the list (size %3)").arg(first).arg(last).arg(size));
}

// --- row lists

int64_t MyUtilSort::sortVectorTwoDimension2(MyVector<RowPtr> &rows, const MyVector<Value> &columns, int64_t tracked)
{
    return sortRowList(rows, columns, tracked);
}

int64_t MyUtilSort::sortVectorTwoDimension2(MyVector<Value> &rows, const MyVector<Value> &columns, int64_t tracked)
{
    return sortRowList(rows, columns, tracked);
}

int64_t MyUtilSort::sortVectorTwoDimension(MyVector<Value> &rows)
{
    sortVectorTwoDimension2(rows, MyVector<Value>{0}, -1);
    return -1;
}

bool MyUtilSort::isSortedVectorTwoDimension(const MyVector<RowPtr> &rows, const MyVector<Value> &columns)
{
    return isSortedRowList(rows, columns);
}

bool MyUtilSort::isSortedVectorTwoDimension(const MyVector<Value> &rows, const MyVector<Value> &columns)
{
    return isSortedRowList(rows, columns);
}

int64_t MyUtilSort::quickSortVectorTwoDimension(MyVector<RowPtr> &rows, int64_t first, int64_t last,
                                                const MyVector<Value> &columns, int64_t tracked)
{
    checkRange(rows.size(), first, last);
    return quickSortRowList(rows, first, last, columns, tracked);
}

int64_t MyUtilSort::quickSortVectorTwoDimension(MyVector<Value> &rows, int64_t first, int64_t last,
                                                const MyVector<Value> &columns, int64_t tracked)
{
    checkRange(rows.size(), first, last);
    return quickSortRowList(rows, first, last, columns, tracked);
}

int MyUtilSort::compareVectorTwoDimension2(const MyVector<Value> &rows, int64_t index, const Row &pivot,
                                           const MyVector<Value> &columns)
{
    return compareRows(*rowOf(rows.elementAt(index)), pivot, columnNumbers(columns));
}

// --- file-backed tables

int64_t MyUtilSort::sortFileTwoDimension2(MyDataStoreReader &reader, const MyVector<Value> &columns, int64_t tracked)
{
    if (isSortedFileTwoDimension(reader, columns))
        return tracked;
    return quickSortFileTwoDimension(reader, 0, reader.getRowCount() - 1, columns, tracked);
}

bool MyUtilSort::isSortedFileTwoDimension(MyDataStoreReader &reader, const MyVector<Value> &columns)
{
    return rowsSorted(reader.getRowCount(), columnNumbers(columns), [&](int64_t i) { return reader.getRow(i); });
}

int64_t MyUtilSort::quickSortFileTwoDimension(MyDataStoreReader &reader, int64_t first, int64_t last,
                                              const MyVector<Value> &columns, int64_t tracked)
{
    checkRange(reader.getRowCount(), first, last);
    const std::vector<int64_t> numbers = columnNumbers(columns);
    FileSeq seq{reader, numbers};
    return sortcore::quickSort(seq, first, last, tracked);
}

int MyUtilSort::compareFileTwoDimension2(MyDataStoreReader &reader, int64_t index, const Row &pivot,
                                         const MyVector<Value> &columns)
{
    return compareRows(*reader.getRow(index), pivot, columnNumbers(columns));
}

// --- binary search

int64_t MyUtilSort::binaryFindDS(const MyDataStoreBase &table, const Value &column, const Value &key,
                                 bool caseSensitive, bool insertionPoint, int64_t first, int64_t last)
{
    const MyVector<Value> columns = column.isVector() ? *column.toVector() : MyVector<Value>{column};
    if (key.isVector())
        return binaryFindDS2(table, columns, *key.toVector(), caseSensitive, insertionPoint, first, last);
    MyVector<Value> keys{key};
    return binaryFindDS2(table, columns, keys, caseSensitive, insertionPoint, first, last);
}

// Case-insensitive mode: the table is sorted case-sensitively (the only order the sorts make), and
// upper-casing its cells breaks that order ("_" sorts between "Z" and "a"), so a plain binary
// search over upper-cased cells can miss rows. The search therefore runs in the table's own order
// with the keys as given; only when that misses does a scan look for a row equal ignoring case.
int64_t MyUtilSort::binaryFindDS2(const MyDataStoreBase &table, const MyVector<Value> &columns,
                                  MyVector<Value> &keys, bool caseSensitive, bool insertionPoint, int64_t first,
                                  int64_t last)
{
    const std::vector<int64_t> numbers = columnNumbers(columns);
    if (qsizetype(numbers.size()) != keys.size())
        throw MyRangeError(QStringLiteral("binaryFindDS: %1 columns for %2 keys").arg(numbers.size()).arg(keys.size()));
    const int64_t count = table.getRowCount();
    if (count == 0)
        return -1;
    const std::vector<Value> given = keys.elements();
    if (!caseSensitive)
        for (Value &k : keys.elements())
            k = upperCased(k);
    first = first == -1 ? 0 : first;
    last = last == -1 ? count - 1 : last;
    if (first < 0 || first >= count || last < 0 || last >= count)
        return -1;

    int64_t insertion = first;
    const int64_t hit = searchSorted(table, {first, last}, numbers, given, &insertion);
    if (hit >= 0)
        return hit;
    if (!caseSensitive)
        for (int64_t row = first; row <= last; ++row)
            if (compareKeys(*table.getFullRow(row), numbers, keys.elements(), true) == 0)
                return row;
    return insertionPoint ? insertion : -1;
}
