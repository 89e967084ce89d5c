#pragma once

#include "util/Value.h"

#include <QString>

#include <memory>
#include <optional>
#include <type_traits>

// How the containers compare and print their elements, whatever their element type.
namespace element {

template <typename T> bool equals(const T &a, const T &b)
{
    if constexpr (std::is_same_v<T, Value>)
        return a.equals(b);
    else
        return a == b;  // texts by content, numbers by value, shared handles by identity
}

template <typename T> struct IsSharedPtr : std::false_type {};
template <typename U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename U> struct IsOptional<std::optional<U>> : std::true_type {};

template <typename T> QString text(const T &x)
{
    if constexpr (std::is_same_v<T, Value>)
        return x.toString();
    else if constexpr (std::is_same_v<T, QString>)
        return x;
    else if constexpr (std::is_arithmetic_v<T>)
        return Value(x).toString();
    else if constexpr (IsSharedPtr<T>::value)
        return x ? x->toString() : QStringLiteral("null");
    else if constexpr (IsOptional<T>::value)
        return x ? text(*x) : QStringLiteral("null");
    else
        return x.toString();
}

} // namespace element
