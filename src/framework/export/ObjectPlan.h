#pragma once
#include <string>
#include <vector>

#include "export/objects/InteractiveSprite.h"
#include "runtime/BitmapData.h"

namespace qg {

// Everything one builder call of a document needs, collected by an ObjectSpec.
struct ObjectPlan {
  enum class Kind { Picture, EscapePicture, Sprite, Area, Polygon, Dummy, Text };

  Kind kind = Kind::Picture;
  std::string name;
  std::string assetId;  // pictures: empty = document name + "_" + name
  int escapeId = 0;
  double x = 0, y = 0, pivotX = 0, pivotY = 0;
  double width = 0, height = 0;  // areas and captions; the placeholder size of pictures
  double alpha = 1;
  std::string blendMode = "normal";
  bool visible = true, interactive = false, correct = false;
  bool shared = false, mouseChildren = false, listed = true;
  SpritePtr parent;  // null: the document itself
  std::string text, font;
  std::vector<double> points;
  rt::BitmapDataPtr image, mask;
};

}  // namespace qg
