#pragma once

#include "platform/PlatformRegistry.h"
#include "platform/RandomSource.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QStringList>

#include <utility>

// Parallel lists sorted together, conversions between parallel lists and row lists, shuffling.
class MyUtilArray {
public:
    // Sorts a ascending (by MyUtilEquality::compare, not stable) and moves b's elements with a's;
    // b ends with as many elements as a. A b shorter than a is a range error.
    static void sort2VectorsOneDimension(MyVector<Value> &a, MyVector<Value> &b);
    static void sort4VectorsOneDimension(MyVector<Value> &a, MyVector<Value> &b, MyVector<Value> &c,
                                         MyVector<Value> &d);

    // One row [a[i], b[i]] per element of a.
    static MyVectorPtr<Value> convert2vectorsTo2dimVector(const MyVector<Value> &a, const MyVector<Value> &b);
    static MyVectorPtr<Value> convert4vectorsTo2dimVector(const MyVector<Value> &a, const MyVector<Value> &b,
                                                          const MyVector<Value> &c, const MyVector<Value> &d);
    // Empties the lists, then refills them from the rows' columns in order.
    static void convert2dimVectorTo2vectors(const MyVector<Value> &rows, MyVector<Value> &a, MyVector<Value> &b);
    static void convert2dimVectorTo4vectors(const MyVector<Value> &rows, MyVector<Value> &a, MyVector<Value> &b,
                                            MyVector<Value> &c, MyVector<Value> &d);

    // The texts as a fixed-length text list; a none element becomes a null text.
    static QStringList vectorToStringArray(const MyVector<Value> &texts);

    // A uniformly random order, in place, drawn from the program's random source.
    template <typename T> static void shuffle(MyVector<T> &list)
    {
        auto &elements = list.elements();
        RandomSource &random = PlatformRegistry::random();
        for (size_t i = elements.size(); i > 1; --i)
            std::swap(elements[i - 1], elements[size_t(random.nextInt(int64_t(i)))]);
    }
};
