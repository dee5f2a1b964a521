#pragma once
// Reading a walk script's lines for the press benchmarks.
#include <sstream>
#include <string>

namespace qg {

// Whether a walk line is a press of the player's (not a check or the room line).
inline bool isPress(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::string verb;
  in >> verb;
  return verb == "click" || verb == "item" || verb == "back" || verb == "tap" || verb == "drag";
}

// The line without its comment and trailing blanks, as a benchmark names the press.
inline std::string trimmed(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace qg
