/*
 * Turns an object into a bitmap, sharing the pixel data of its single picture when that looks the
 * same and rasterizing it otherwise. A null from the sharing attempt is no error: it sends the
 * caller on to drawing.
 */
#include "escapes/PictureCopy.h"

#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace qg {

namespace {

// Any shift, scale, fade, tint, blend, filter or clip would make the shown pixels differ from the
// stored ones.
bool plain(const rt::DisplayObject& node) {
  const rt::Matrix m = node.localMatrix();
  return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0 && node.alpha() == 1 &&
         node.colorTransform().isIdentity() && node.blendMode() == rt::BlendMode::Normal &&
         node.filters().empty() && !node.scrollRect();
}

bool drawsNothingOfItsOwn(const rt::DisplayObject& node) {
  // Bitmaps and text fields have content the graphics test below doesn't look at.
  if (dynamic_cast<const rt::Bitmap*>(&node) || dynamic_cast<const rt::TextField*>(&node)) return false;
  const auto* sprite = dynamic_cast<const rt::Sprite*>(&node);
  return !sprite || sprite->graphics().empty();
}

}  // namespace

rt::BitmapPtr PictureCopy::of(const rt::DisplayObject& object, const rt::ColorTransform& transform) {
  if (auto copy = lent(object, transform)) return copy;
  const int width = static_cast<int>(object.width());
  const int height = static_cast<int>(object.height());
  auto pixels = rt::Runtime::get().rasterizer().draw(object, width, height, transform, true);
  return std::make_shared<rt::Bitmap>(std::move(pixels), true);
}

// The object's one visible picture, when that is all it shows and it lies at the
// object's origin at its own size: drawing it would give its own pixels back.
rt::BitmapPtr PictureCopy::lent(const rt::DisplayObject& object, const rt::ColorTransform& transform) {
  if (!drawsNothingOfItsOwn(object) || !object.filters().empty()) return nullptr;
  const rt::Bitmap* picture = nullptr;
  for (const auto& child : object.children()) {
    if (!child->visible() || child->alpha() <= 0) continue;
    // Hidden and fully faded children don't count, but a second visible one needs real drawing.
    if (picture) return nullptr;
    picture = dynamic_cast<const rt::Bitmap*>(child.get());
    if (!picture || !picture->children().empty() || !plain(*picture)) return nullptr;
  }
  if (!picture || !picture->bitmapData() || picture->bitmapData()->empty()) return nullptr;
  const auto& data = picture->bitmapData();
  // Fractions are cut as in of(): an object 40.7 wide still matches a 40-pixel picture.
  if (int(object.width()) != data->width() || int(object.height()) != data->height()) return nullptr;
  auto copy = std::make_shared<rt::Bitmap>(data, true);
  // The tint goes on the new bitmap because the pixels are shared.
  copy->setColorTransform(transform);
  return copy;
}

}  // namespace qg
