#pragma once
#include <cmath>
#include <string>
#include <type_traits>

#include "core/AssertionError.h"

namespace qg {

namespace assert_detail {

template <class T>
bool holds(const T& condition) {
  if constexpr (std::is_same_v<T, bool>) {
    return condition;
  } else if constexpr (std::is_floating_point_v<T>) {
    return condition != 0 && !std::isnan(condition);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return condition != T{};
  } else if constexpr (std::is_array_v<T>) {
    return condition[0] != T{}[0];  // a text literal: empty or not
  } else if constexpr (std::is_same_v<std::decay_t<T>, const char*> ||
                       std::is_same_v<std::decay_t<T>, char*>) {
    return condition != nullptr && condition[0] != '\0';
  } else if constexpr (std::is_null_pointer_v<T>) {
    return false;
  } else if constexpr (requires { condition.empty(); }) {
    return !condition.empty();
  } else if constexpr (requires { static_cast<bool>(condition); }) {
    return static_cast<bool>(condition);
  } else {
    static_assert(sizeof(T) == 0, "Assert needs a condition that can be tested for truth");
  }
}

}  // namespace assert_detail

// Stops the program with message when condition is false, null, 0, NaN or empty.
// Never logs; callers do not catch the error.
template <class T>
void Assert(const T& condition, const std::string& message = "") {
  if (!assert_detail::holds(condition)) throw AssertionError(message);
}

}  // namespace qg
