#pragma once
#include <memory>
#include <set>
#include <string>

#include "runtime/Sprite.h"

namespace qg {

// Short notices across the top of the window, in the game's language, for what the
// player must know but need not act on (a save that could not be used or written).
// Each cause is told once while the game runs; a notice takes no clicks and goes by
// itself.
class ShellNotice : public rt::Sprite {
 public:
  static constexpr const char* SAVE_SET_ASIDE = "noticeSaveSetAside";
  static constexpr const char* SAVE_NOT_WRITTEN = "noticeSaveNotWritten";
  static constexpr const char* PROGRESS_SET_ASIDE = "noticeProgressSetAside";
  static constexpr const char* PROGRESS_NOT_WRITTEN = "noticeProgressNotWritten";
  static constexpr double SHOWN_MS = 6000;

  ShellNotice();

  // Shows the line of that key unless it was told before.
  void tell(const std::string& lineKey);
  bool wasTold(const std::string& lineKey) const { return _told.contains(lineKey); }
  // The texts on show, oldest first.
  std::vector<std::string> shownTexts() const;

 private:
  void layOut();

  std::set<std::string> _told;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
