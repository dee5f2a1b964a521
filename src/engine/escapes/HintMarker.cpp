#include "escapes/HintMarker.h"

namespace qg {

namespace {
// Room 1's items keep their marker as a child, so it travels into the strip with them.
constexpr const char* ITEMS_WITH_MARKER_CHILD = "Room1Items";
}  // namespace

HintMarker::HintMarker(const rt::DisplayObjectPtr& target) : _target(target) {
  setName("#marker");
  setVisible(false);
  setMouseEnabled(false);
  setMouseChildren(false);
}

std::shared_ptr<HintMarker> HintMarker::create(const rt::DisplayObjectPtr& target) {
  auto marker = std::make_shared<HintMarker>(target);
  // Placing adds the marker to a container, which needs it held by a pointer.
  marker->place();
  return marker;
}

void HintMarker::setEnabled(bool value) {
  InteractiveSprite::changeEnabledState(value, true);
  place();
}

void HintMarker::place() {
  auto target = _target.lock();
  auto self = weak_from_this().lock();
  if (!target || !self) return;
  auto hit = target->hitArea();
  rt::DisplayObject& reference = hit ? *hit : *target;
  const double w = reference.width();
  const double h = reference.height();
  rt::DisplayObject* parent = reference.parent();
  if (parent && parent->name() == ITEMS_WITH_MARKER_CHILD) {
    setX(w / 2);
    setY(h / 2);
    putOnTop(reference, self);
    return;
  }
  setX(reference.x() + w / 2);
  setY(reference.y() + h / 2);
  if (parent) {
    putOnTop(*parent, self);
  } else {
    removeFromParent();
  }
}

// Back on top of the siblings. A marker already in the container is moved, not added
// again: it keeps its styling, and the stylers are not woken for the same tree.
void HintMarker::putOnTop(rt::DisplayObject& container, const rt::DisplayObjectPtr& self) {
  if (parent() != &container) {
    container.addChild(self);
  } else if (container.children().back() != self) {
    container.setChildIndex(self, container.numChildren() - 1);
  }
}

}  // namespace qg
