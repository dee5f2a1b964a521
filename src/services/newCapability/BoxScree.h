#pragma once
#include <string>

#include "export/Document.h"
#include "runtime/TextField.h"

namespace qg {

// The answer box of the walkthrough popups: one step's text and picture, a close
// button and two page buttons (the left one mirrored, both with one picture).
class BoxScree : public Document {
 public:
  static constexpr double PICTURE_WIDTH = 368, PICTURE_HEIGHT = 300;

  explicit BoxScree(IPackagePtr package = nullptr);

  // The step's text, and its picture in the slot in place of the one before.
  void setBoxText(const std::string& text, const std::string& pictureId);
  // The step picture's id: "LV" + room + "_" + step counted from 1.
  static std::string pictureId(int room, int step);

  SpritePtr _box_bg = picture("_box_bg").asset("_UniversalBackground").size(1036, 720);
  SpritePtr _Raiders_01 = picture("Raiders_01").at(140, 92).size(756, 540);
  SpritePtr _close_01 = dummy("_close_01").at(905, 90).interactive();
  SpritePtr _close_01_icon =
      area("_close_01_icon").at(-25, -25).size(105, 105).hidden().interactive().in(_close_01);
  SpritePtr _box_left = dummy("_box_left").at(250, 330).interactive();
  SpritePtr _box_left_icon = picture("_box_left_icon").asset("Raiders_left").size(55, 60).in(_box_left);
  SpritePtr left_area = area("left_area").at(-25, -25).size(105, 105).hidden().interactive().in(_box_left);
  SpritePtr _box_right = dummy("_box_right").at(880, 330).interactive();
  SpritePtr _box_right_icon = picture("_box_right_icon").asset("Raiders_left").size(55, 60).in(_box_right);
  SpritePtr right_area = area("right_area").at(-25, -25).size(105, 105).hidden().interactive().in(_box_right);
  SpritePtr _box__PNG = dummy("_box__PNG").at(334, 168).interactive();
  // Not a document object: no index, topmost.
  rt::TextFieldPtr tf = stepText();

  SpritePtr _box__PNG_icon;

 private:
  rt::TextFieldPtr stepText();
};

}  // namespace qg
