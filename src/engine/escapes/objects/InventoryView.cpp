/*
 * Builds the parts of the inventory strip that need masks: hidden highlights under and over the
 * items, and the frame. The lower highlights use an embedded mask, while the upper ones and the
 * frame compute theirs from the picture's size, leaving the middle clear so the items show
 * through. The header's member initialisers call these helpers while the view is being
 * constructed.
 */
#include "escapes/objects/InventoryView.h"

#include <memory>

#include "export/EmbeddedImages.h"
#include "runtime/BitmapData.h"

namespace qg {

namespace {

constexpr uint32_t OPAQUE = 0xFFFFFFFF;  // a mask takes its alpha from red
constexpr uint32_t CLEAR = 0xFF000000;
constexpr int FRAME_BORDER = 5;
constexpr int RING_BORDER = 4;
constexpr int SLOT_PITCH = 84;

// Opaque only along the edges, so the picture frames what lies beneath it.
rt::BitmapDataPtr borderMask(const rt::BitmapData& picture, int border) {
  // The mask starts fully clear and matches the picture's size; the four strips then overlap at
  // the corners, which is harmless because they write the same value.
  auto mask = std::make_shared<rt::BitmapData>(picture.width(), picture.height(), CLEAR);
  const int w = mask->width(), h = mask->height();
  mask->fillRect(0, 0, w, border, OPAQUE);
  mask->fillRect(0, h - border, w, border, OPAQUE);
  mask->fillRect(0, 0, border, h, OPAQUE);
  mask->fillRect(w - border, 0, border, h, OPAQUE);
  return mask;
}

// The frame over the items: its edges plus a bar between every two slots.
rt::BitmapDataPtr frameMask(const rt::BitmapData& picture) {
  auto mask = borderMask(picture, FRAME_BORDER);
  // Each bar is centred on a multiple of the pitch: the first, at y 84, covers rows 83 to 85. The
  // loop ends before the bottom border, which is already opaque.
  for (int y = SLOT_PITCH; y < mask->height() - FRAME_BORDER; y += SLOT_PITCH)
    mask->fillRect(0, y - 1, mask->width(), 3, OPAQUE);
  return mask;
}

}  // namespace

InventoryView::InventoryView(IPackagePtr packageBacking)
    : Document("InventoryView", std::move(packageBacking)) {}

ObjectSpec<InteractiveSprite> InventoryView::highlightUnder(const std::string& name, double y) {
  return sprite(name)
      .image("InventorySelectedItemBackground")
      .mask("InventorySelectedItemBackgroundMask")
      .at(0, y)
      .hidden();
}

ObjectSpec<InteractiveSprite> InventoryView::highlightOver(const std::string& name, double y) {
  auto picture = EmbeddedImages::get("InventorySelectedItemForeground");
  auto mask = borderMask(*picture, RING_BORDER);
  return sprite(name).image(picture).mask(mask).at(0, y).hidden();
}

ObjectSpec<InteractiveSprite> InventoryView::frame() {
  auto picture = EmbeddedImages::get("InventoryForeground");
  auto mask = frameMask(*picture);
  return sprite("foregroundWithMergedCorners").image(picture).mask(mask).at(0, 117);
}

}  // namespace qg
