#pragma once
#include <string>

#include "runtime/Event.h"

namespace qg {

// Announces a visible change as a dotted gameplay message.
class GameplayEvent : public rt::Event {
 public:
  static constexpr const char* GAMEPLAY_CHANGE = "gameplayChange";
  explicit GameplayEvent(std::string message) : rt::Event(GAMEPLAY_CHANGE), message(std::move(message)) {}
  std::string message;
};

}  // namespace qg
