/*
 * Sends lines either to standard error or, during a capture, to a list in memory that can be
 * searched. One shared state, created on first use, holds the switches and the kept lines.
 */
#include "runtime/Log.h"

#include <cstdio>
#include <mutex>

namespace rt {
namespace {
// Pictures decoded on another thread may log their damage.
struct LogState {
  std::mutex mutex;  // the save writer's thread writes lines too
  bool capturing = false;
  bool quiet = false;
  bool debug = false;
  std::vector<std::string> lines;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(std::string_view line) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // Capture is tested before quiet, so a silenced log still keeps its lines for a test.
  if (s.capturing) {
    s.lines.emplace_back(line);
    return;
  }
  // A string_view need not end in a zero byte, so the length is passed as the precision.
  if (!s.quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::debug(std::string_view line) {
  if (state().debug) write(line);
}

void Log::setDebug(bool on) {
  state().debug = on;
}

void Log::startCapture() {
  std::lock_guard lock(state().mutex);
  state().capturing = true;
  state().lines.clear();
}
void Log::stopCapture() {
  std::lock_guard lock(state().mutex);
  // The kept lines stay readable after the stop, until the next start or clear.
  state().capturing = false;
}
const std::vector<std::string>& Log::captured() {
  return state().lines;
}
bool Log::contains(std::string_view fragment) {
  std::lock_guard lock(state().mutex);
  for (const auto& l : state().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
void Log::clearCaptured() {
  std::lock_guard lock(state().mutex);
  state().lines.clear();
}
void Log::setQuiet(bool quiet) {
  std::lock_guard lock(state().mutex);
  state().quiet = quiet;
}

}  // namespace rt
