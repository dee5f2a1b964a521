#pragma once
#include <stdexcept>
#include <string>

namespace qg {

// A file that could not be read where the caller needs its contents.
class FileError : public std::runtime_error {
 public:
  explicit FileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qg
