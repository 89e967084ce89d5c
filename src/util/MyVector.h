#pragma once

#include "util/ElementTraits.h"
#include "util/MyException.h"
#include "util/Value.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// The one list type: rows, columns, queues, results, stacks (the top is the last element).
// Iterating it while it is structurally changed raises a state error instead of reading freed
// memory.
template <typename T = Value> class MyVector {
public:
    template <bool Const> class Iterator {
    public:
        using Owner = std::conditional_t<Const, const MyVector, MyVector>;
        using Ref = std::conditional_t<Const, const T &, T &>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T *, T *>;
        using reference = Ref;

        Iterator() = default;
        Iterator(Owner *owner, size_t index) : m_owner(owner), m_index(index), m_expected(owner->m_modCount) {}
        Ref operator*() const
        {
            check();
            return m_owner->m_elements[m_index];
        }
        pointer operator->() const { return &**this; }
        Iterator &operator++()
        {
            check();
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator &o) const { return m_index == o.m_index; }

    private:
        void check() const
        {
            if (m_owner->m_modCount != m_expected)
                throw MyStateError(QStringLiteral("Concurrent modification during iteration"));
        }
        Owner *m_owner = nullptr;
        size_t m_index = 0;
        uint64_t m_expected = 0;
    };

    MyVector() = default;
    MyVector(std::initializer_list<T> init) : m_elements(init) {}

    qsizetype size() const { return qsizetype(m_elements.size()); }
    bool empty() const { return m_elements.empty(); }

    void add(T x)
    {
        m_elements.push_back(std::move(x));
        ++m_modCount;
    }
    MyVector &addAgain(T x)
    {
        add(std::move(x));
        return *this;
    }
    void insert(T x) { insertElementAt(std::move(x), 0); }
    void insertElementAt(T x, qsizetype i)
    {
        checkIndex(i, size() + 1);
        m_elements.insert(m_elements.begin() + i, std::move(x));
        ++m_modCount;
    }
    const T &elementAt(qsizetype i) const
    {
        checkIndex(i, size());
        return m_elements[size_t(i)];
    }
    T &elementAt(qsizetype i)
    {
        checkIndex(i, size());
        return m_elements[size_t(i)];
    }
    const T &get(qsizetype i) const { return elementAt(i); }
    T &get(qsizetype i) { return elementAt(i); }
    void setElementAt(T x, qsizetype i) { elementAt(i) = std::move(x); }
    void removeAt(qsizetype i)
    {
        checkIndex(i, size());
        m_elements.erase(m_elements.begin() + i);
        ++m_modCount;
    }
    void removeObject(const T &x)
    {
        const qsizetype i = indexOf(x);
        if (i >= 0)
            removeAt(i);
    }
    void removeElement(const T &x) { removeObject(x); }
    void removeAllElements()
    {
        m_elements.clear();
        ++m_modCount;
    }
    qsizetype indexOf(const T &x) const
    {
        for (size_t i = 0; i < m_elements.size(); ++i)
            if (element::equals(m_elements[i], x))
                return qsizetype(i);
        return -1;
    }
    bool contains(const T &x) const { return indexOf(x) >= 0; }
    void addAll(const MyVector *v)
    {
        if (!v)
            return;
        const std::vector<T> copy = v->m_elements;  // v may be this vector
        for (const T &x : copy)
            add(x);
    }
    void addAll(const std::shared_ptr<MyVector> &v) { addAll(v.get()); }
    void addUnique(T x)
    {
        if (!contains(x))
            add(std::move(x));
    }
    template <typename List> void addAllUnique(const List &list)
    {
        for (const auto &x : list)
            addUnique(T(x));
    }
    T pop()
    {
        if (empty())
            throw MyException(QStringLiteral("EmptyStack"));
        T top = std::move(m_elements.back());
        m_elements.pop_back();
        ++m_modCount;
        return top;
    }
    const T &peek() const
    {
        if (empty())
            throw MyException(QStringLiteral("EmptyStack"));
        return m_elements.back();
    }

    // Nested vectors are copied at every depth; every other element is shared with the copy.
    MyVector clone() const
    {
        MyVector copy;
        copy.m_elements.reserve(m_elements.size());
        for (const T &x : m_elements) {
            if constexpr (std::is_same_v<T, Value>) {
                if (x.isVector()) {
                    copy.m_elements.push_back(Value(std::make_shared<MyVector>(x.toVector()->clone())));
                    continue;
                }
            }
            copy.m_elements.push_back(x);
        }
        return copy;
    }

    QString toString() const
    {
        if (empty())
            return QStringLiteral("[]");
        QString out = QStringLiteral("[");
        for (size_t i = 0; i < m_elements.size(); ++i) {
            if (i > 0)
                out += QStringLiteral(", ");
            out += elementText(m_elements[i]);
        }
        return out + u']';
    }

    Iterator<true> begin() const { return {this, 0}; }
    Iterator<true> end() const { return {this, m_elements.size()}; }
    Iterator<false> begin() { return {this, 0}; }
    Iterator<false> end() { return {this, m_elements.size()}; }

    // Direct access for the sorts, which swap in place and check their own bounds.
    std::vector<T> &elements() { return m_elements; }
    const std::vector<T> &elements() const { return m_elements; }

private:
    static void checkIndex(qsizetype i, qsizetype limit)
    {
        if (i < 0 || i >= limit)
            throw MyRangeError(QStringLiteral("Index out of range: %1 (size %2)").arg(i).arg(limit));
    }
    QString elementText(const T &x) const
    {
        if constexpr (std::is_same_v<T, Value>) {
            if (x.isVector() && x.toVector().get() == this)
                return QStringLiteral("(this Collection)");
        }
        return element::text(x);
    }

    std::vector<T> m_elements;
    uint64_t m_modCount = 0;
};

template <typename T = Value> using MyVectorPtr = std::shared_ptr<MyVector<T>>;
