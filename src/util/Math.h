#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>

// min, max and abs with the classic real-number rules: a NaN operand gives NaN, and -0.0 counts
// as smaller than 0.0.
class Math {
public:
    template <typename A, typename B> static auto min(A a, B b)
    {
        using R = std::common_type_t<A, B>;
        if constexpr (std::is_floating_point_v<R>) {
            const R x = R(a), y = R(b);
            if (std::isnan(x) || std::isnan(y))
                return std::numeric_limits<R>::quiet_NaN();
            if (x == y)  // equal zeros: the negative one is smaller
                return std::signbit(x) ? x : y;
            return x < y ? x : y;
        } else {
            return R(a) < R(b) ? R(a) : R(b);
        }
    }

    template <typename A, typename B> static auto max(A a, B b)
    {
        using R = std::common_type_t<A, B>;
        if constexpr (std::is_floating_point_v<R>) {
            const R x = R(a), y = R(b);
            if (std::isnan(x) || std::isnan(y))
                return std::numeric_limits<R>::quiet_NaN();
            if (x == y)
                return std::signbit(x) ? y : x;
            return x > y ? x : y;
        } else {
            return R(a) > R(b) ? R(a) : R(b);
        }
    }

    template <typename T> static T abs(T x)
    {
        if constexpr (std::is_floating_point_v<T>)
            return std::fabs(x);
        else
            return x < 0 ? T(-x) : x;
    }
};
