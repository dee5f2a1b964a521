#pragma once
#include <string>
#include <vector>

#include "runtime/Sprite.h"

namespace qg {

// The developer overlay of the messages a room hears: the fourteen newest, newest at
// the top, green when a sound matched and white when none did, each with a button
// that copies its text. Every message stays in the history for copySoundLog.
class SoundLogs : public rt::Sprite {
 public:
  static constexpr int SOUND_LINES = 14;

  SoundLogs();

  void add(const std::string& text, bool matched = false);
  // Puts the whole history, oldest first, one message per line, on the clipboard.
  void copySoundLog() const;

  // The line nodes shown, newest first.
  const std::vector<rt::SpriteNodePtr>& lines() const { return _lines; }
  const std::vector<std::string>& history() const { return _history; }

 private:
  void layout();

  std::vector<rt::SpriteNodePtr> _lines;
  std::vector<std::string> _history;
};

}  // namespace qg
