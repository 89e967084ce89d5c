#pragma once

#include "util/ElementTraits.h"
#include "util/MyVector.h"
#include "util/Value.h"

#include <QString>

#include <memory>
#include <unordered_map>

// The map type. Iteration follows the hash table and has no defined order.
template <typename K = Value, typename V = Value> class MyHashMap {
    struct KeyEquals {
        bool operator()(const K &a, const K &b) const { return element::equals(a, b); }
    };

public:
    using Map = std::unordered_map<K, V, std::hash<K>, KeyEquals>;

    void put(K key, V value) { m_map.insert_or_assign(std::move(key), std::move(value)); }
    // The value under key, or a default (null) value when the key is absent.
    V get(const K &key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? V{} : it->second;
    }
    // The value under key, or null when the key is absent (one look-up for "present, and what").
    const V *find(const K &key) const
    {
        const auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    void remove(const K &key) { m_map.erase(key); }
    bool containsKey(const K &key) const { return m_map.find(key) != m_map.end(); }
    qsizetype size() const { return qsizetype(m_map.size()); }
    bool empty() const { return m_map.empty(); }
    void clear() { m_map.clear(); }

    std::shared_ptr<MyVector<K>> keysToMyVector() const
    {
        auto keys = std::make_shared<MyVector<K>>();
        for (const auto &[k, v] : m_map)
            keys->add(k);
        return keys;
    }
    // One [key, value] vector per entry.
    std::shared_ptr<MyVector<Value>> entriesToMyVector2D() const
    {
        auto entries = std::make_shared<MyVector<Value>>();
        for (const auto &[k, v] : m_map) {
            auto pair = std::make_shared<MyVector<Value>>();
            pair->add(Value(k));
            pair->add(Value(v));
            entries->add(Value(pair));
        }
        return entries;
    }

    QString toString() const
    {
        QString out = QStringLiteral("{");
        bool first = true;
        for (const auto &[k, v] : m_map) {
            if (!first)
                out += QStringLiteral(", ");
            first = false;
            out += element::text(k) + QStringLiteral(": ") + element::text(v);
        }
        return out + u'}';
    }

    typename Map::const_iterator begin() const { return m_map.begin(); }
    typename Map::const_iterator end() const { return m_map.end(); }

private:
    Map m_map;
};

template <typename K = Value, typename V = Value> using MyHashMapPtr = std::shared_ptr<MyHashMap<K, V>>;
