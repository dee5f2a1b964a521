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

EventDispatcher::~EventDispatcher() {
  if (_frameRegistered) Runtime::get().removeFrameListener(this);
}

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener) {
  ListenerId id = nextListenerId();
  _entries.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
  if (type == EventType::ENTER_FRAME) {
    // Registering again is harmless, and brings an object back after Runtime::reset().
    _frameRegistered = true;
    Runtime::get().addFrameListener(this);
  }
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
  if (it == _entries.end()) return;
  it->fn.reset();  // a dispatch holding a snapshot skips it from now on
  _entries.erase(it);
}

void EventDispatcher::removeAllListeners(const std::string& type) {
  for (auto& e : _entries)
    if (e.type == type) e.fn.reset();
  std::erase_if(_entries, [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeAllListeners() {
  for (auto& e : _entries) e.fn.reset();
  _entries.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.type == type; });
}

// The listeners are taken before any runs; most objects have one of a type, which is
// held without a vector (a press dispatches hundreds of events).
bool EventDispatcher::runListeners(Event& event) {
  std::shared_ptr<Listener> first;
  std::vector<std::shared_ptr<Listener>> more;
  for (const auto& e : _entries)
    if (e.type == event.type()) {
      if (!first)
        first = e.fn;
      else
        more.push_back(e.fn);
    }
  if (!first) return false;
  event.setCurrentTarget(this);
  runOne(first, event);
  for (auto& fn : more) runOne(fn, event);
  return true;
}

// A listener removed meanwhile was reset; the snapshot's reference keeps a listener
// that removes itself alive until it returns.
void EventDispatcher::runOne(const std::shared_ptr<Listener>& fn, Event& event) {
  if (!*fn) return;
  bool stillListed =
      std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.fn == fn; });
  if (stillListed) (*fn)(event);
}

bool EventDispatcher::dispatchEvent(Event& event) {
  if (!event.target()) event.setTarget(this);
  return runListeners(event);
}

}  // namespace rt
