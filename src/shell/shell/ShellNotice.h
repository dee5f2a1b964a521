#pragma once
#include <map>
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
  static constexpr const char* PROGRESS_PARTLY_READ = "noticeProgressPartlyRead";
  static constexpr const char* PROGRESS_NOT_WRITTEN = "noticeProgressNotWritten";
  static constexpr const char* OPTIONS_NOT_WRITTEN = "noticeOptionsNotWritten";
  static constexpr const char* LINK_NOT_OPENED = "noticeLinkNotOpened";
  static constexpr const char* NO_VIDEO = "noticeNoVideo";
  static constexpr double SHOWN_MS = 6000;

  ShellNotice();

  // Shows the line of that key unless it was told before.
  void tell(const std::string& lineKey);
  // The answer to something the player did, told each time it is asked for, unless the
  // same line is on show still.
  void answer(const std::string& lineKey);
  // The stretch of the window the screen on show covers, which the bands keep their
  // margins within (a menu is narrower than the window; a room fills it).
  void setArea(double left, double width);
  bool wasTold(const std::string& lineKey) const { return _told.contains(lineKey); }
  // The texts on show, oldest first.
  std::vector<std::string> shownTexts() const;

 private:
  void show(const std::string& lineKey);
  void layOut();
  double areaWidth() const;

  std::set<std::string> _told;
  std::map<std::string, std::weak_ptr<rt::Sprite>> _onShow;
  double _left = 0, _width = 0;  // a width of 0: the whole window
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
