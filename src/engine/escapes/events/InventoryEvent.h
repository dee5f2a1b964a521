/*
 * Pairs an event type chosen by the caller with the inventory item concerned, held by shared
 * pointer.
 */
#pragma once
#include "escapes/EngineTypes.h"
#include "runtime/Event.h"

namespace qg {

class InventoryEvent : public rt::Event {
 public:
  static constexpr const char* ITEM_CLICKED = "itemClicked";
  InventoryEvent(std::string type, SpritePtr item) : rt::Event(std::move(type)), item(std::move(item)) {}
  SpritePtr item;
};

}  // namespace qg
