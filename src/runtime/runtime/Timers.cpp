#include "runtime/Timers.h"

namespace rt {

TimerId Timers::setTimeout(double delayMs, std::function<void()> fn) {
  TimerId id = _next++;
  double due = _now + (delayMs > 0 ? delayMs : 0);
  _queue.emplace(std::make_pair(due, id), Timer{due, 0, std::move(fn)});
  _timers[id] = due;
  return id;
}

TimerId Timers::setInterval(double periodMs, std::function<void()> fn) {
  TimerId id = _next++;
  double period = periodMs > 1 ? periodMs : 1;
  double due = _now + period;
  _queue.emplace(std::make_pair(due, id), Timer{due, period, std::move(fn)});
  _timers[id] = due;
  return id;
}

void Timers::clear(TimerId id) {
  auto it = _timers.find(id);
  if (it == _timers.end()) return;
  _queue.erase({it->second, id});
  _timers.erase(it);
}

void Timers::clearAll() {
  _queue.clear();
  _timers.clear();
}

void Timers::runDue(double now) {
  _now = now;
  // Only timers set before this pass may run in it: one set now, even with delay 0,
  // waits for the next pass.
  TimerId limit = _next;
  while (!_queue.empty()) {
    auto it = _queue.begin();
    while (it != _queue.end() && it->first.first <= now && it->first.second >= limit) ++it;
    if (it == _queue.end() || it->first.first > now) break;
    TimerId id = it->first.second;
    Timer t = std::move(it->second);
    _queue.erase(it);
    _timers.erase(id);
    if (t.period > 0) {
      double due = t.due + t.period;
      if (due <= now) due = now + t.period;  // a long frame does not fire a backlog
      auto copy = t.fn;
      _queue.emplace(std::make_pair(due, id), Timer{due, t.period, std::move(copy)});
      _timers[id] = due;
    }
    if (t.fn) t.fn();
  }
}

}  // namespace rt
