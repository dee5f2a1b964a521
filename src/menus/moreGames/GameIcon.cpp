/*
 * Builds a game record whose pictures start as white bitmaps, and opens its store link when that
 * is a web link.
 */
#include "moreGames/GameIcon.h"

#include "runtime/BitmapData.h"
#include "runtime/Log.h"
#include "util/Utility.h"

namespace qg {

namespace {
rt::BitmapPtr whitePicture(int width, int height) {
  return std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(width, height, 0xFFFFFFFF));
}
}  // namespace

// The defaults point at the very bitmaps that title and icon start with, so a changed pointer is
// what shows that a picture was read. The public pointers are declared first and are therefore set
// before they are copied here.
GameIcon::GameIcon()
    : title(whitePicture(TITLE_WIDTH, TITLE_HEIGHT)),
      icon(whitePicture(ICON_SIZE_LARGE, ICON_SIZE_LARGE)),
      _defaultTitle(title),
      _defaultIcon(icon) {}

// Changes the bitmap in place, so a default icon still counts as the default afterwards.
void GameIcon::scaleIconForCoverScreen() {
  icon->setWidth(ICON_SIZE_SMALL);
  icon->setHeight(ICON_SIZE_SMALL);
  icon->setSmoothing(true);
}

bool GameIcon::isPlaceholder() const {
  return title == _defaultTitle && icon == _defaultIcon && titleText == " " && link == "#";
}

bool GameIcon::hasOpenableLink() const {
  return link.starts_with("http://") || link.starts_with("https://");
}

void GameIcon::openLink() const {
  if (!hasOpenableLink()) {
    rt::Log::write("NOTE(Varnek): more-games link not opened: " + link);
    return;
  }
  Utility::openLink(link);
}

}  // namespace qg
