#include "util/MyUtil.h"

#include "util/MyUtilEquality.h"

// --- equality, emptiness, conversions

int MyUtil::compare(const Value &a, const Value &b) { return MyUtilEquality::compare(a, b); }

bool MyUtil::isEmpty(const Value &x) { return MyUtilEquality::isEmpty(x); }

Value MyUtil::isNull(const Value &a, const Value &b) { return a.isNull() ? b : a; }
