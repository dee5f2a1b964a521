#pragma once
#include <string>

#include "runtime/Event.h"

namespace qg {

// Tells a package's listeners that its file could not be read; no "complete" follows.
class PackageErrorEvent : public rt::Event {
 public:
  static constexpr const char* IO_ERROR = rt::EventType::IO_ERROR;

  explicit PackageErrorEvent(std::string text) : rt::Event(IO_ERROR), text(std::move(text)) {}

  std::string text;
};

}  // namespace qg
