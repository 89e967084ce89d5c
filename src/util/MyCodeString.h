#pragma once

#include "util/MyObject.h"
#include "util/Value.h"

#include <QString>

#include <optional>

// An item of a drop-down list or a letter cell: a code and the text shown for it. Sorting a list of
// them orders them by code.
class MyCodeString : public MyObject {
public:
    MyCodeString(Value code, std::optional<QString> text) : code(std::move(code)), text(std::move(text)) {}

    // The shown text; raises a state error when it is unset.
    QString toString() const override;
    // By code, null codes first; 1 against anything that is not a MyCodeString.
    std::optional<int> compareTo(const Value &other) const override;

    Value code;
    std::optional<QString> text;
};
