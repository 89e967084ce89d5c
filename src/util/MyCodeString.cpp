#include "util/MyCodeString.h"

#include "util/MyException.h"
#include "util/MyUtilEquality.h"

QString MyCodeString::toString() const
{
    if (!text)
        throw MyStateError(QStringLiteral("MyCodeString without text, code: %1").arg(code.toString()));
    return *text;
}

std::optional<int> MyCodeString::compareTo(const Value &other) const
{
    const auto item = other.as<MyCodeString>();
    if (!item)
        return 1;
    return MyUtilEquality::compare(code, item->code);
}
