#pragma once
#include <any>
#include <memory>
#include <string>

#include "runtime/Event.h"

namespace qg {

// A notice on the game's event bus, with a free payload.
class GameEvent : public rt::Event {
 public:
  static constexpr const char* FLUSH_TIPS_NUM = "flush_tips_num";
  static constexpr const char* GET_POINTS = "get_points";
  static constexpr const char* OPEN_OFFER_WALL = "open_offer_wall";
  static constexpr const char* XML_FINISH = "xml_finish";
  static constexpr const char* CLOSE_LOADING_UI = "close_loading_ui";
  static constexpr const char* FLUSH_BTN_VIDEO = "flush_btn_video";
  static constexpr const char* SHARE_SUCCESS = "share_success";

  // The runtime's events do not cancel; the flag travels with the event all the same.
  explicit GameEvent(std::string type, std::any value = {}, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles), value(std::move(value)), cancelable(cancelable) {}

  // A new event of the same type, value and flags, for dispatching again.
  std::unique_ptr<GameEvent> clone() const {
    return std::make_unique<GameEvent>(type(), value, bubbles(), cancelable);
  }

  std::any value;
  bool cancelable;
};

}  // namespace qg
