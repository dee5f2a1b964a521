/*
 * Wires the answer box's buttons to their click areas and swaps one step's text and picture for
 * the next.
 */
#include "newCapability/BoxScree.h"

namespace qg {

BoxScree::BoxScree(IPackagePtr package) : Document("BoxScree", std::move(package)) {
  // The buttons' click regions are quads with names of their own.
  _close_01->setHitArea(_close_01_icon);
  _box_left->setHitArea(left_area);
  _box_right->setHitArea(right_area);
  // Flips the button about its own origin: left_area, local x -25 to 80, lands at 275 down to 170.
  _box_left->setScaleX(-1);
}

rt::TextFieldPtr BoxScree::stepText() {
  auto field = rt::TextField::label("楷体", 20, 0x000000);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setBoxSize(580, 130);
  field->setX(236);
  field->setY(485);
  field->setMouseEnabled(false);
  addChild(field);
  return field;
}

std::string BoxScree::pictureId(int room, int step) {
  return "LV" + std::to_string(room) + "_" + std::to_string(step);
}

// The first call hands forget a null _box__PNG_icon; later calls hand it the picture being
// replaced.
void BoxScree::setBoxText(const std::string& text, const std::string& id) {
  tf->setText(text);
  _box__PNG->dispose();
  forget(_box__PNG_icon);
  _box__PNG_icon =
      picture("_box__PNG_icon").asset(id).size(PICTURE_WIDTH, PICTURE_HEIGHT).in(_box__PNG).unlisted();
}

}  // namespace qg
