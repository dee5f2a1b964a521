#pragma once
#include <stdexcept>
#include <string>

namespace qg {

// Thrown by an escape package's load when its file is not one it can read.
class PackageError : public std::runtime_error {
 public:
  static constexpr const char* CANT_READ = "Can't read this file";

  explicit PackageError(const std::string& message = CANT_READ) : std::runtime_error(message) {}
};

}  // namespace qg
