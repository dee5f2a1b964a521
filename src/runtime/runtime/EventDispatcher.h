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
  struct Entry {
    ListenerId id;
    std::string type;
    std::unique_ptr<Listener> fn;  // where it runs from: entries may move meanwhile
    bool removed = false;          // removed while a dispatch runs; erased after it
  };
  // A dispatch running on this object, innermost first. Nothing in it is shared, so
  // running a listener costs no counted reference even when other threads run.
  struct Dispatch {
    Dispatch* outer;
    bool gone = false;                               // the object died in a listener
    std::vector<std::unique_ptr<Listener>> orphans;  // what it left running
  };
  void remove(Entry& entry);
  void eraseRemoved();
  std::vector<Entry> _entries;
  Dispatch* _dispatch = nullptr;
  bool _removedWhileDispatching = false;
  bool _frameRegistered = false;
};

}  // namespace rt
