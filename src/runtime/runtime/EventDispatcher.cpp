#include "runtime/EventDispatcher.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace rt {
namespace {
ListenerId nextListenerId() {
  static ListenerId next = 1;
  return next++;
}
}  // namespace

// A listener that ends its own object's life still runs to its end: the dispatches
// running take the listeners over.
EventDispatcher::~EventDispatcher() {
  if (_frameRegistered) Runtime::get().removeFrameListener(this);
  Dispatch* outermost = nullptr;
  for (Dispatch* d = _dispatch; d; d = d->outer) {
    d->gone = true;
    outermost = d;
  }
  // The outermost, which returns last: every listener running in between is one of these.
  if (outermost)
    for (auto& e : _entries) outermost->orphans.push_back(std::move(e.fn));
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  ListenerId id = nextListenerId();
  _entries.push_back({id, type, std::make_unique<Listener>(std::move(listener))});
  if (type == EventType::ENTER_FRAME) {
    // Registering again is harmless, and brings an object back after Runtime::reset().
    _frameRegistered = true;
    Runtime::get().addFrameListener(this);
  }
  return id;
}

// While a dispatch runs, a removed listener stays where it is, marked, so that it is
// not destroyed while it may be running and the dispatch's places stay put.
void EventDispatcher::remove(Entry& entry) {
  entry.removed = true;
  _removedWhileDispatching = true;
}

void EventDispatcher::eraseRemoved() {
  std::erase_if(_entries, [](const Entry& e) { return e.removed; });
  _removedWhileDispatching = false;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(_entries.begin(), _entries.end(),
                         [id](const Entry& e) { return e.id == id && !e.removed; });
  if (it == _entries.end()) return;
  if (_dispatch)
    remove(*it);
  else
    _entries.erase(it);
}

void EventDispatcher::removeAllListeners(const std::string& type) {
  for (auto& e : _entries)
    if (e.type == type) remove(e);
  if (!_dispatch) eraseRemoved();
}

void EventDispatcher::removeAllListeners() {
  for (auto& e : _entries) remove(e);
  if (!_dispatch) eraseRemoved();
}

// A listener removed by a running dispatch is no longer listed.
bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return !e.removed && e.type == type; });
}

// The listeners listed when it starts, in their order; one removed meanwhile does not
// run. Entries are only added at the end while it runs, so their places hold.
bool EventDispatcher::runListeners(Event& event) {
  // Ends the dispatch however it ends, a listener's throw included.
  struct Running {
    EventDispatcher& self;
    Dispatch frame;
    ~Running() {
      if (frame.gone) return;  // nothing of the object is left to touch
      self._dispatch = frame.outer;
      if (!self._dispatch && self._removedWhileDispatching) self.eraseRemoved();
    }
  } running{*this, {_dispatch, false, {}}};
  _dispatch = &running.frame;
  bool heard = false;
  const size_t listed = _entries.size();
  for (size_t i = 0; i < listed; ++i) {
    Entry& e = _entries[i];
    if (e.removed || e.type != event.type()) continue;
    if (!heard) event.setCurrentTarget(this);
    heard = true;
    (*e.fn)(event);
    if (running.frame.gone) return true;
  }
  return heard;
}

bool EventDispatcher::dispatchEvent(Event& event) {
  if (!event.target()) event.setTarget(this);
  return runListeners(event);
}

}  // namespace rt
