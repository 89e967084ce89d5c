#include "util/MyObject.h"

std::optional<int> MyObject::compareTo(const Value &) const { return std::nullopt; }
