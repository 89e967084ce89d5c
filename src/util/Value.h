#pragma once

#include "util/Date.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

class MyObject;
template <typename T> class MyVector;
template <typename K, typename V> class MyHashMap;

// The one dynamic value of the program: none, bool, 64-bit integer, real, text, plain lists
// (bytes, integers, texts; value semantics), a date, or a shared handle (identity semantics).
// Equality: texts by content, numbers by value (1 == 1.0), booleans by value, plain lists and
// dates by content, handles by identity.
class Value {
public:
    enum class Kind { None, Bool, Int, Real, Text, Bytes, IntList, TextList, Date, Vector, Map, Object };

    using VectorPtr = std::shared_ptr<MyVector<Value>>;
    using MapPtr = std::shared_ptr<MyHashMap<Value, Value>>;
    using ObjectPtr = std::shared_ptr<MyObject>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : m_data(b) {}
    Value(int i) : m_data(int64_t(i)) {}
    Value(long i) : m_data(int64_t(i)) {}
    Value(long long i) : m_data(int64_t(i)) {}
    Value(double d) : m_data(d) {}
    Value(const QString &s) : m_data(s) {}
    Value(QString &&s) : m_data(std::move(s)) {}
    Value(const char16_t *s) : m_data(QString::fromUtf16(s)) {}
    // An unset optional text is the null value.
    Value(const std::optional<QString> &s)
    {
        if (s)
            m_data = *s;
    }
    Value(const QByteArray &b) : m_data(b) {}
    Value(const QList<int64_t> &l) : m_data(l) {}
    Value(const QStringList &l) : m_data(l) {}
    Value(const Date &d) : m_data(d) {}
    Value(VectorPtr v);
    Value(MapPtr m);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<MyObject, T>>>
    Value(std::shared_ptr<T> o)
    {
        if (o)
            m_data = ObjectPtr(std::move(o));
    }
    // A text without a Qt string type, or any other raw pointer, would silently become a bool;
    // refuse them.
    Value(const char *) = delete;
    template <typename T> Value(const T *) = delete;

    Kind kind() const { return Kind(m_data.index()); }
    bool isNull() const { return kind() == Kind::None; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isInt() const { return kind() == Kind::Int; }
    bool isReal() const { return kind() == Kind::Real; }
    bool isNumber() const { return isInt() || isReal(); }
    bool isText() const { return kind() == Kind::Text; }
    bool isPlainList() const;
    bool isDate() const { return kind() == Kind::Date; }
    bool isVector() const { return kind() == Kind::Vector; }
    bool isMap() const { return kind() == Kind::Map; }
    bool isObject() const { return kind() == Kind::Object; }

    // Typed reads; each raises a state error when the value is of another kind.
    bool toBool() const;
    int64_t toInt() const;
    double toReal() const;  // an integer reads as its real value
    const QString &toText() const;
    // Makes the value a text of length characters and returns them for the caller to write. A
    // text held by this value alone keeps its storage, so a decoder refilling a row allocates
    // nothing; a text shared with a copy is left to the copy. Inline: a decoder calls it for
    // every text of every row.
    char16_t *refillText(qsizetype length)
    {
        QString *text = std::get_if<QString>(&m_data);
        if (!text || !text->isDetached())
            text = &m_data.emplace<QString>(length, Qt::Uninitialized);
        else if (text->size() != length)
            text->resize(length);
        // The characters are this value's own now, so writing them needs no second detach check.
        return const_cast<char16_t *>(reinterpret_cast<const char16_t *>(text->constData()));
    }
    // Overwrites the value with a truth value, a number or a date; a value of that kind already
    // is rewritten in place instead of being built anew.
    template <typename T>
        requires std::is_same_v<T, bool> || std::is_same_v<T, int64_t> || std::is_same_v<T, double> ||
                 std::is_same_v<T, Date>
    void overwrite(const T &v)
    {
        m_data = v;
    }
    const QByteArray &toBytes() const;
    const QList<int64_t> &toIntList() const;
    const QStringList &toTextList() const;
    const Date &toDate() const;
    const VectorPtr &toVector() const;
    const MapPtr &toMap() const;
    const ObjectPtr &toObject() const;
    // The held object cast to T, or null when the value holds no T.
    template <typename T> std::shared_ptr<T> as() const
    {
        return isObject() ? std::dynamic_pointer_cast<T>(std::get<ObjectPtr>(m_data)) : nullptr;
    }

    // The number of elements of a plain list, and its element at i as a number.
    qsizetype plainListSize() const;
    Value plainListAt(qsizetype i) const;

    // The one text form: integers decimal, reals by realToString, "true"/"false", none as "null".
    QString toString() const;
    bool equals(const Value &other) const;
    bool operator==(const Value &other) const { return equals(other); }
    size_t hash() const;

    // Shortest round-trip text with ".0" for whole numbers, exponent form below 1e-6 and from
    // 1e21 on, "NaN", "Infinity", "-Infinity".
    static QString realToString(double d);

private:
    std::variant<std::monostate, bool, int64_t, double, QString, QByteArray, QList<int64_t>, QStringList,
                 Date, VectorPtr, MapPtr, ObjectPtr>
        m_data;
};

struct ValueHash {
    size_t operator()(const Value &v) const { return v.hash(); }
};

template <> struct std::hash<Value> {
    size_t operator()(const Value &v) const { return v.hash(); }
};
