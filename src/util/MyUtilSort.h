#pragma once

#include "util/MyUtilEquality.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MyDataStoreBase;
class MyDataStoreReader;

namespace sortcore {

// The one quicksort behind every sort: Hoare partitioning around a pivot value that is held for
// the whole partition. A sequence offers pivot(i) (the value at i), compare(i, pivot) and swap(i, j).
//
// Both scans stay inside [first, last], so a comparison that never reports "not below the pivot"
// (an inconsistent comparator) cannot read past the list, and every partition leaves two strictly
// smaller parts. Only the smaller part is sorted by recursion and the larger one by the loop, so
// the depth stays below log2 n. The pivot is the median of samples around the middle element
// (the middle element alone makes organ-pipe data quadratic), and a range that still partitions
// badly too often is finished by heapsort, so no input costs more than n log n.
template <typename Seq> class QuickSort {
public:
    QuickSort(Seq &seq, int64_t tracked) : m_seq(seq), m_tracked(tracked) {}

    int64_t run(int64_t first, int64_t last)
    {
        int budget = 0;
        for (int64_t n = last - first + 1; n > 1; n >>= 1)
            budget += 2;
        sort(first, last, budget);
        return m_tracked;
    }

private:
    void sort(int64_t first, int64_t last, int budget)
    {
        while (first < last) {
            if (budget-- == 0) {
                heapSort(first, last);
                return;
            }
            const auto pivot = m_seq.pivot(choosePivot(first, last));
            int64_t i = first, j = last;
            while (i <= j) {
                while (i < last && m_seq.compare(i, pivot) < 0)
                    ++i;
                while (j > first && m_seq.compare(j, pivot) > 0)
                    --j;
                if (i <= j)
                    swap(i++, j--);
            }
            if (j - first < last - i) {
                sort(first, j, budget);
                first = i;
            } else {
                sort(i, last, budget);
                last = j;
            }
        }
    }

    void swap(int64_t i, int64_t j)
    {
        m_seq.swap(i, j);
        if (m_tracked == i)
            m_tracked = j;
        else if (m_tracked == j)
            m_tracked = i;
    }

    bool less(int64_t i, int64_t j) const { return m_seq.compare(i, m_seq.pivot(j)) < 0; }

    int64_t median(int64_t a, int64_t b, int64_t c) const
    {
        if (less(a, b))
            return less(b, c) ? b : (less(a, c) ? c : a);
        return less(c, b) ? b : (less(c, a) ? c : a);
    }

    int64_t choosePivot(int64_t first, int64_t last) const
    {
        const int64_t middle = first + (last - first) / 2;
        const int64_t n = last - first + 1;
        if (n < 3)
            return middle;
        if (n < 64)
            return median(first, middle, last);
        const int64_t s = n / 8;
        return median(median(first, first + s, first + 2 * s), median(middle - s, middle, middle + s),
                      median(last - 2 * s, last - s, last));
    }

    void siftDown(int64_t first, int64_t root, int64_t size)
    {
        for (int64_t child = 2 * root + 1; child < size; child = 2 * root + 1) {
            if (child + 1 < size && less(first + child, first + child + 1))
                ++child;
            if (!less(first + root, first + child))
                return;
            swap(first + root, first + child);
            root = child;
        }
    }

    void heapSort(int64_t first, int64_t last)
    {
        const int64_t n = last - first + 1;
        for (int64_t root = n / 2 - 1; root >= 0; --root)
            siftDown(first, root, n);
        for (int64_t end = n - 1; end > 0; --end) {
            swap(first, first + end);
            siftDown(first, 0, end);
        }
    }

    Seq &m_seq;
    int64_t m_tracked;
};

template <typename Seq> int64_t quickSort(Seq &seq, int64_t first, int64_t last, int64_t tracked)
{
    return QuickSort<Seq>(seq, tracked).run(first, last);
}

// The comparator when one is given, else the one comparison with the ignore-case flag.
template <typename T>
int compareElements(const T &a, const T &b, const std::function<int(const T &, const T &)> &comparator,
                    bool ignoreCase)
{
    if (comparator)
        return comparator(a, b);
    if constexpr (std::is_same_v<T, Value>)
        return MyUtilEquality::compare(a, b, ignoreCase);
    else
        return MyUtilEquality::compare(Value(a), Value(b), ignoreCase);
}

template <typename T> struct ValueSeq {
    std::vector<T> &elements;
    const std::function<int(const T &, const T &)> &comparator;
    bool ignoreCase;

    T pivot(int64_t i) const { return elements[size_t(i)]; }
    int compare(int64_t i, const T &pivot) const
    {
        return compareElements(elements[size_t(i)], pivot, comparator, ignoreCase);
    }
    void swap(int64_t i, int64_t j) { std::swap(elements[size_t(i)], elements[size_t(j)]); }
};

} // namespace sortcore

// Every sort and binary search of the program. Sorts are ascending in the order of
// MyUtilEquality::compare (or a given comparator), not stable, skipped when the data is already
// in order, and return the new index of one tracked element (-1 tracks nothing).
class MyUtilSort {
public:
    using Row = MyVector<Value>;
    using RowPtr = std::shared_ptr<Row>;
    template <typename T> using Comparator = std::function<int(const T &, const T &)>;

    // --- value lists
    template <typename T>
    static int64_t sortVectorOneDimension(MyVector<T> &v, int64_t tracked = -1, bool ignoreCase = false,
                                          const Comparator<T> &comparator = {})
    {
        if (isSortedVectorOneDimension(v, ignoreCase, comparator))
            return tracked;
        return quickSortVectorOneDimension(v, 0, v.size() - 1, tracked, ignoreCase, comparator);
    }
    template <typename T>
    static bool isSortedVectorOneDimension(const MyVector<T> &v, bool ignoreCase = false,
                                           const Comparator<T> &comparator = {})
    {
        const std::vector<T> &elements = v.elements();
        for (size_t i = 1; i < elements.size(); ++i)
            if (sortcore::compareElements(elements[i - 1], elements[i], comparator, ignoreCase) > 0)
                return false;
        return true;
    }
    template <typename T>
    static int64_t quickSortVectorOneDimension(MyVector<T> &v, int64_t first, int64_t last, int64_t tracked,
                                               bool ignoreCase = false, const Comparator<T> &comparator = {})
    {
        checkRange(v.size(), first, last);
        sortcore::ValueSeq<T> seq{v.elements(), comparator, ignoreCase};
        return sortcore::quickSort(seq, first, last, tracked);
    }

    // --- row lists: rows as typed handles (a row table's rows) or as values holding vectors.
    // Sort columns are column numbers; the first is the most significant.
    static int64_t sortVectorTwoDimension2(MyVector<RowPtr> &rows, const MyVector<Value> &columns,
                                           int64_t tracked = -1);
    static int64_t sortVectorTwoDimension2(MyVector<Value> &rows, const MyVector<Value> &columns,
                                           int64_t tracked = -1);
    // Sorts by column 0; returns -1.
    static int64_t sortVectorTwoDimension(MyVector<Value> &rows);
    // Sorted when every sort column on its own never falls between neighbouring rows.
    static bool isSortedVectorTwoDimension(const MyVector<RowPtr> &rows, const MyVector<Value> &columns);
    static bool isSortedVectorTwoDimension(const MyVector<Value> &rows, const MyVector<Value> &columns);
    static int64_t quickSortVectorTwoDimension(MyVector<RowPtr> &rows, int64_t first, int64_t last,
                                               const MyVector<Value> &columns, int64_t tracked);
    static int64_t quickSortVectorTwoDimension(MyVector<Value> &rows, int64_t first, int64_t last,
                                               const MyVector<Value> &columns, int64_t tracked);
    static int compareVectorTwoDimension2(const MyVector<Value> &rows, int64_t index, const Row &pivot,
                                          const MyVector<Value> &columns);

    // --- file-backed tables, read row by row through the reader
    static int64_t sortFileTwoDimension2(MyDataStoreReader &reader, const MyVector<Value> &columns,
                                         int64_t tracked = -1);
    static bool isSortedFileTwoDimension(MyDataStoreReader &reader, const MyVector<Value> &columns);
    static int64_t quickSortFileTwoDimension(MyDataStoreReader &reader, int64_t first, int64_t last,
                                             const MyVector<Value> &columns, int64_t tracked);
    static int compareFileTwoDimension2(MyDataStoreReader &reader, int64_t index, const Row &pivot,
                                        const MyVector<Value> &columns);

    // --- binary search in a table sorted by the search columns
    // column: a column number or a vector of them; key: a value or a vector of values (a given
    // vector is used itself). Returns the first equal row of [first, last] (-1: the whole table);
    // on a miss the insertion point when asked for, else -1; -1 for a table without rows.
    // Unless caseSensitive, text keys are upper-cased in the key list and rows are equal when
    // their texts are equal ignoring case.
    static int64_t binaryFindDS(const MyDataStoreBase &table, const Value &column, const Value &key,
                                bool caseSensitive, bool insertionPoint, int64_t first = -1, int64_t last = -1);
    static int64_t binaryFindDS2(const MyDataStoreBase &table, const MyVector<Value> &columns,
                                 MyVector<Value> &keys, bool caseSensitive, bool insertionPoint,
                                 int64_t first = -1, int64_t last = -1);

    // The order of two rows over the given columns (column numbers already checked).
    static int compareRows(const Row &a, const Row &b, const std::vector<int64_t> &columns);
    // Column numbers of a sort or search column list; anything else is a type error.
    static std::vector<int64_t> columnNumbers(const MyVector<Value> &columns);

private:
    static void checkRange(int64_t size, int64_t first, int64_t last);
};
