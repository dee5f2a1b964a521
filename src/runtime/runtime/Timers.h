#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace rt {

using TimerId = uint64_t;

// One-shot timeouts and repeating timers on the runtime's millisecond clock. Due
// callbacks run in due order (ties in the order they were set) from Runtime::advance,
// never inside the call that set them, even with a delay of 0.
class Timers {
 public:
  TimerId setTimeout(double delayMs, std::function<void()> fn);
  TimerId setInterval(double periodMs, std::function<void()> fn);
  void clear(TimerId id);
  void clearAll();
  size_t pending() const { return _timers.size(); }

  // Runs every callback due at or before `now`, including ones that become due
  // while running (a timeout of 0 set by a callback waits for the next call).
  void runDue(double now);
  void setNow(double now) { _now = now; }

 private:
  struct Timer {
    double due;
    double period;  // 0 = one-shot
    std::function<void()> fn;
  };
  // Ordered by (due, sequence id).
  std::map<std::pair<double, TimerId>, Timer> _queue;
  std::map<TimerId, double> _timers;  // id -> due, for clear()
  TimerId _next = 1;
  double _now = 0;
};

}  // namespace rt
