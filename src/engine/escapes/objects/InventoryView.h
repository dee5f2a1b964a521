#pragma once
#include <string>

#include "export/Document.h"

namespace qg {

// The inventory strip's art: backdrop, six selection highlights under the items, the
// container that holds the slots, the frame over the items and six highlights over
// the frame. Drawn by the program, so it needs no package. Entry i of each highlight
// collection belongs to slot index i.
class InventoryView : public Document {
 public:
  explicit InventoryView(IPackagePtr packageBacking = nullptr);

 private:
  ObjectSpec<InteractiveSprite> highlightUnder(const std::string& name, double y);
  ObjectSpec<InteractiveSprite> highlightOver(const std::string& name, double y);
  ObjectSpec<InteractiveSprite> frame();

 public:
  SpritePtr background = sprite("background").image("InventoryBackground");
  SpritePtr selectedItemBackground6 = highlightUnder("selectedItemBackground6", 534);
  SpritePtr selectedItemBackground5 = highlightUnder("selectedItemBackground5", 453);
  SpritePtr selectedItemBackground4 = highlightUnder("selectedItemBackground4", 369);
  SpritePtr selectedItemBackground3 = highlightUnder("selectedItemBackground3", 285);
  SpritePtr selectedItemBackground2 = highlightUnder("selectedItemBackground2", 202);
  SpritePtr selectedItemBackground1 = highlightUnder("selectedItemBackground1", 119);
  SpritePtr container = dummy("container");
  SpritePtr foregroundWithMergedCorners = frame();
  SpritePtr selectedItemForeground6 = highlightOver("selectedItemForeground6", 536);
  SpritePtr selectedItemForeground5 = highlightOver("selectedItemForeground5", 453);
  SpritePtr selectedItemForeground4 = highlightOver("selectedItemForeground4", 370);
  SpritePtr selectedItemForeground3 = highlightOver("selectedItemForeground3", 287);
  SpritePtr selectedItemForeground2 = highlightOver("selectedItemForeground2", 203);
  SpritePtr selectedItemForeground1 = highlightOver("selectedItemForeground1", 120);

  Sprites selectedItemBackgroundCollection = collection("selectedItemBackgroundCollection");
  Sprites selectedItemForegroundCollection = collection("selectedItemForegroundCollection");
};

}  // namespace qg
