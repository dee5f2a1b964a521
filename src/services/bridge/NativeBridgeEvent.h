#pragma once
#include <string>

#include "runtime/Event.h"

namespace qg {

// A notice of the native side, its data the notice's JSON text.
class NativeBridgeEvent : public rt::Event {
 public:
  static constexpr const char* NOTIFY = "notify";
  // The runtime's events do not cancel; the flag is kept for the callers that pass it.
  NativeBridgeEvent(std::string type, std::string data, bool bubbles = false, bool cancelable = false)
      : rt::Event(std::move(type), bubbles), data(std::move(data)), cancelable(cancelable) {}
  std::string data;
  bool cancelable;
};

}  // namespace qg
