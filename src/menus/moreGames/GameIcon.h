#pragma once
#include <memory>
#include <string>

#include "runtime/Bitmap.h"

namespace qg {

// One game to show on the menus. A record that keeps every default is a placeholder.
class GameIcon {
 public:
  static constexpr int TITLE_WIDTH = 300;
  static constexpr int TITLE_HEIGHT = 90;
  static constexpr int ICON_SIZE_LARGE = 256;
  static constexpr int ICON_SIZE_SMALL = 180;

  GameIcon();

  rt::BitmapPtr title;  // opaque white until a title picture is read
  std::string titleText = " ";
  rt::BitmapPtr icon;      // opaque white until an icon picture is read
  std::string link = "#";  // the store link on this platform

  // The icon shown at the cover screen's size, smoothed.
  void scaleIconForCoverScreen();
  bool isPlaceholder() const;
  // Whether a title picture was read in place of the white default.
  bool hasOwnTitle() const { return title != _defaultTitle; }
  // Only web links leave the game; "#", the empty text and any other scheme do nothing.
  bool hasOpenableLink() const;
  void openLink() const;

 private:
  rt::BitmapPtr _defaultTitle;
  rt::BitmapPtr _defaultIcon;
};

using GameIconPtr = std::shared_ptr<GameIcon>;

}  // namespace qg
