#pragma once

#include <QString>

#include <optional>

class Value;

// Base of the program's objects that can be held in a Value by shared handle (identity semantics).
class MyObject {
public:
    virtual ~MyObject() = default;
    virtual QString toString() const = 0;
    // The object's natural order against another value, or nothing when it has none for that value.
    virtual std::optional<int> compareTo(const Value &other) const;
};
