#pragma once
#include <optional>

#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace qg {

// A diamond was found: its id (0 to 14) and its centre on the stage, when known.
class DiamondFoundEvent : public rt::Event {
 public:
  static constexpr const char* FOUND = "found";
  explicit DiamondFoundEvent(int id, std::optional<rt::Point> location = std::nullopt)
      : rt::Event(FOUND), id(id), location(location) {}
  int id;
  std::optional<rt::Point> location;
};

}  // namespace qg
