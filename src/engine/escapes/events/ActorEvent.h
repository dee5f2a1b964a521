/*
 * Adds no data to the base event; the caller picks the type string.
 */
#pragma once
#include "runtime/Event.h"

namespace qg {

class ActorEvent : public rt::Event {
 public:
  static constexpr const char* ACTOR_CLICKED = "actorClicked";
  explicit ActorEvent(std::string type) : rt::Event(std::move(type)) {}
};

}  // namespace qg
