#include "escapes/objects/HotspotOutlines.h"

#include <algorithm>
#include <cctype>

#include "export/Document.h"
#include "runtime/Bitmap.h"
#include "runtime/Event.h"
#include "runtime/PixelPainter.h"

namespace qg {

namespace {

constexpr uint32_t INK = 0x202020;
constexpr uint32_t PAPER = 0xF4F0E0;
constexpr int FRAME = 3;  // pixels of ink; a line of paper inside shows it on dark ground

rt::Rectangle intersection(const rt::Rectangle& a, const rt::Rectangle& b) {
  const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const double right = std::min(a.x + a.width, b.x + b.width),
               bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

void drawFrame(rt::Graphics& g, const rt::Rectangle& r, int thickness, uint32_t colour) {
  g.beginFill(colour, 1);
  g.drawRect(r.x, r.y, r.width, thickness);
  g.drawRect(r.x, r.y + r.height - thickness, r.width, thickness);
  g.drawRect(r.x, r.y + thickness, thickness, r.height - 2 * thickness);
  g.drawRect(r.x + r.width - thickness, r.y + thickness, thickness, r.height - 2 * thickness);
  g.endFill();
}

// The region's name on a paper tag, as large as the region allows.
rt::BitmapPtr labelTag(const std::string& label, double width) {
  const int scale = rt::PixelPainter::textWidth(label, 2) + 12 <= width ? 2 : 1;
  auto pixels =
      std::make_shared<rt::BitmapData>(rt::PixelPainter::textWidth(label, scale) + 8,
                                       rt::PixelPainter::textHeight(scale) + 6, 0xFF000000u | PAPER);
  rt::PixelPainter::drawText(*pixels, 4, 3, label, 0xFF000000u | INK, scale);
  return std::make_shared<rt::Bitmap>(pixels);
}

}  // namespace

std::string HotspotOutlines::labelOf(const std::string& name) {
  // A numbered place is one piece of a set (cards, buttons, tiles): its name and number
  // can tell which pieces pair or the order they go in, so only its outline shows. A
  // name from a popup's or a screen's layout ("_close_01") tells a player nothing.
  if (name.empty() || name.front() == '_') return "";
  return std::isdigit(static_cast<unsigned char>(name.back())) ? "" : name;
}

HotspotOutlines::HotspotOutlines() {
  setName("hotspotOutlines");
  setMouseEnabled(false);
  setMouseChildren(false);
  addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { update(); });
}

bool HotspotOutlines::isHotspot(const InteractiveSprite& object) {
  return object.buttonMode() && object.isDummy;
}

void HotspotOutlines::update() {
  auto found = currentOutlines();
  if (found == _outlines) return;
  _outlines = std::move(found);
  redraw();
}

std::vector<HotspotOutlines::Outline> HotspotOutlines::currentOutlines() const {
  std::vector<Outline> found;
  const rt::DisplayObject* view = parent();
  if (!view) return found;
  for (const auto& sibling : view->children())
    if (sibling.get() != this) collect(*sibling, found);
  return found;
}

void HotspotOutlines::collect(const rt::DisplayObject& node, std::vector<Outline>& into) const {
  if (!node.visible()) return;
  const auto* document = dynamic_cast<const Document*>(&node);
  if (!document) {
    for (const auto& child : node.children()) collect(*child, into);
    return;
  }
  // The parent's visible window: the outline keeps all four sides in sight.
  const rt::DisplayObject* view = parent();
  const rt::Rectangle window = view->scrollRect() ? *view->scrollRect() : rt::Rectangle{-1e6, -1e6, 2e6, 2e6};
  for (const auto& object : document->builtObjects()) {
    if (!isHotspot(*object) || !takesClicks(*object)) continue;
    auto area = object->hitArea();
    rt::Rectangle frame = intersection(area ? area->getBounds(this) : object->getBounds(this), window);
    if (frame.width < 2 * FRAME + 2 || frame.height < 2 * FRAME + 2) continue;
    into.push_back({frame, labelOf(object->name())});
  }
}

// Shown and reachable by the mouse: every container up to the view is visible and lets
// its children take clicks.
bool HotspotOutlines::takesClicks(const InteractiveSprite& object) const {
  if (!object.visible() || !object.mouseEnabled()) return false;
  for (const rt::DisplayObject* at = object.parent(); at && at != parent(); at = at->parent())
    if (!at->visible() || !at->mouseChildren()) return false;
  return true;
}

void HotspotOutlines::redraw() {
  graphics().clear();
  removeChildren();
  for (const auto& outline : _outlines) {
    drawFrame(graphics(), outline.frame, FRAME, INK);
    rt::Rectangle inner{outline.frame.x + FRAME, outline.frame.y + FRAME, outline.frame.width - 2 * FRAME,
                        outline.frame.height - 2 * FRAME};
    drawFrame(graphics(), inner, 1, PAPER);
    if (outline.label.empty()) continue;
    // In the bottom-left corner: the buttons over the view's top edge would hide it there.
    auto tag = labelTag(outline.label, outline.frame.width);
    tag->setX(outline.frame.x + FRAME + 1);
    tag->setY(outline.frame.y + outline.frame.height - FRAME - 1 - tag->height());
    addChild(tag);
  }
}

}  // namespace qg
