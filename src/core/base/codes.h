#pragma once
// Integer codes of enums as settings and script files store them.

#include <type_traits>

namespace skyledger {

template <typename E> constexpr int toCode(E value)
{
    static_assert(std::is_enum_v<E>);
    return static_cast<int>(value);
}

// Any stored number converts; readers that need a known value check the range themselves.
template <typename E> constexpr E fromCode(long code)
{
    static_assert(std::is_enum_v<E>);
    return static_cast<E>(code);
}

} // namespace skyledger
