#include "runtime/Log.h"

#include <cstdio>

namespace rt {
namespace {
struct LogState {
  bool capturing = false;
  bool quiet = false;
  std::vector<std::string> lines;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(std::string_view line) {
  auto& s = state();
  if (s.capturing) {
    s.lines.emplace_back(line);
    return;
  }
  if (!s.quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::startCapture() {
  state().capturing = true;
  state().lines.clear();
}
void Log::stopCapture() {
  state().capturing = false;
}
const std::vector<std::string>& Log::captured() {
  return state().lines;
}
bool Log::contains(std::string_view fragment) {
  for (const auto& l : state().lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
void Log::clearCaptured() {
  state().lines.clear();
}
void Log::setQuiet(bool quiet) {
  state().quiet = quiet;
}

}  // namespace rt
