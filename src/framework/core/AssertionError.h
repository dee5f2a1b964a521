#pragma once
#include <stdexcept>
#include <string>

namespace qg {

// A programming error caught by Assert; nothing catches it on purpose.
class AssertionError : public std::runtime_error {
 public:
  explicit AssertionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qg
