#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The debug log. Lines go to standard error unless a capture is active (tests),
// in which case they are kept in memory instead. Any thread may write a line.
class Log {
 public:
  static void write(std::string_view line);
  // A trace line (what was clicked, the SDK's traces): written only while debugging.
  static void debug(std::string_view line);
  static void setDebug(bool on);

  // Tests: start keeping lines in memory (clears what was kept) / stop.
  static void startCapture();
  static void stopCapture();
  static const std::vector<std::string>& captured();
  static bool contains(std::string_view fragment);
  static void clearCaptured();

  // Silences standard error output (benchmarks, noisy tools).
  static void setQuiet(bool quiet);
};

}  // namespace rt
