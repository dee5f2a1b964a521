#include "runtime/Timers.h"

namespace rt {

TimerId Timers::setTimeout(double delayMs, std::function<void()> fn) {
  TimerId id = next_++;
  double due = now_ + (delayMs > 0 ? delayMs : 0);
  queue_.emplace(std::make_pair(due, id), Timer{due, 0, std::move(fn)});
  timers_[id] = due;
  return id;
}

TimerId Timers::setInterval(double periodMs, std::function<void()> fn) {
  TimerId id = next_++;
  double period = periodMs > 1 ? periodMs : 1;
  double due = now_ + period;
  queue_.emplace(std::make_pair(due, id), Timer{due, period, std::move(fn)});
  timers_[id] = due;
  return id;
}

void Timers::clear(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  queue_.erase({it->second, id});
  timers_.erase(it);
}

void Timers::clearAll() {
  queue_.clear();
  timers_.clear();
}

void Timers::runDue(double now) {
  now_ = now;
  // Only timers set before this pass may run in it: one set now, even with delay 0,
  // waits for the next pass.
  TimerId limit = next_;
  while (!queue_.empty()) {
    auto it = queue_.begin();
    while (it != queue_.end() && it->first.first <= now && it->first.second >= limit) ++it;
    if (it == queue_.end() || it->first.first > now) break;
    TimerId id = it->first.second;
    Timer t = std::move(it->second);
    queue_.erase(it);
    timers_.erase(id);
    if (t.period > 0) {
      double due = t.due + t.period;
      if (due <= now) due = now + t.period;  // a long frame does not fire a backlog
      auto copy = t.fn;
      queue_.emplace(std::make_pair(due, id), Timer{due, t.period, std::move(copy)});
      timers_[id] = due;
    }
    if (t.fn) t.fn();
  }
}

}  // namespace rt
