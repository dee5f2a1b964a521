#include "screens/LevelSelectScreen.h"

namespace qg {

LevelSelectScreen::LevelSelectScreen(IPackagePtr package)
    : Document("LevelSelectScreen", std::move(package)) {
  // Turned about its vertical axis in place: it still covers the same box.
  leftButton->setScaleX(-1);
  leftButton->setX(leftButton->x() + 100);
}

}  // namespace qg
