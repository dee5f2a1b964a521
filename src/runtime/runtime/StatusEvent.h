#pragma once
#include <string>

#include "runtime/Event.h"

namespace rt {

// What a native extension reports: a code saying what kind of report it is and a
// level holding the report's text.
class StatusEvent : public Event {
 public:
  static constexpr const char* STATUS = "status";
  StatusEvent(std::string code, std::string level)
      : Event(STATUS), code(std::move(code)), level(std::move(level)) {}
  std::string code;
  std::string level;
};

}  // namespace rt
