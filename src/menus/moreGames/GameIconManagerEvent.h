#pragma once
#include "runtime/Event.h"

namespace qg {

// Sent by GameIconManager once a newer list and all its pictures are on disk.
class GameIconManagerEvent : public rt::Event {
 public:
  static constexpr const char* SYNC = "sync";
  explicit GameIconManagerEvent(std::string type) : rt::Event(std::move(type), false) {}
};

}  // namespace qg
