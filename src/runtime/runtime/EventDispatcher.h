#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Event.h"

namespace rt {

using Listener = std::function<void(Event&)>;
using ListenerId = uint64_t;

// Synchronous event source. Listeners of one type run in the order they were added;
// a listener added during a dispatch does not run in that dispatch; one removed
// during a dispatch does not run afterwards, in that dispatch or later.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  ListenerId addEventListener(const std::string& type, Listener listener);
  void removeEventListener(ListenerId id);
  void removeAllListeners(const std::string& type);
  void removeAllListeners();
  bool hasEventListener(std::string_view type) const;

  // Runs this object's listeners for the event (and, for a display object and a
  // bubbling event, those of its ancestors). Returns false when nobody listened.
  virtual bool dispatchEvent(Event& event);
  // This dispatcher as a display object, or null: a cast for listeners of every added
  // object, without a search of the type's bases.
  virtual DisplayObject* asDisplayObject() { return nullptr; }

 protected:
  // Runs only this object's own listeners of the event's type.
  bool runListeners(Event& event);

 private:
  void runOne(const std::shared_ptr<Listener>& fn, Event& event);
  struct Entry {
    ListenerId id;
    std::string type;
    std::shared_ptr<Listener> fn;  // reset when removed, so snapshots skip it
  };
  std::vector<Entry> _entries;
  bool _frameRegistered = false;
};

}  // namespace rt
