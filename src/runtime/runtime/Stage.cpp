/*
 * Turns pointer and key input into events. Each mouse entry point goes through deliver(), which
 * hit-tests, dispatches to the hit object and then runs the stage's own listeners. On top of that,
 * mouseDown() moves the text focus and mouseMove() compares the hit with the remembered object to
 * send out and over events.
 */
#include "runtime/Stage.h"

#include "runtime/TextField.h"

namespace rt {

Stage::Stage(double width, double height) : _width(width), _height(height) {
  _isStage = true;
  setName("stage");
}

DisplayObjectPtr Stage::deliver(const char* type, double x, double y) {
  DisplayObject* hit = hitTest({x, y});
  // Held for the caller too: a listener may take the hit object out of the tree.
  DisplayObjectPtr keep = hit ? hit->shared_from_this() : nullptr;
  if (hit && hit != this) {
    MouseEvent e(type, x, y);
    Point local = hit->globalToLocal({x, y});
    e.localX = local.x;
    e.localY = local.y;
    e.hitObject = hit;
    hit->dispatchEvent(e);
  }
  // The stage hears every mouse event, whatever took it.
  MouseEvent s(type, x, y);
  s.localX = x;
  s.localY = y;
  s.hitObject = hit;
  // The stage's listeners are run directly with the target already set, so they see the hit object
  // as target, or the stage when nothing was hit.
  s.setTarget(hit ? static_cast<EventDispatcher*>(hit) : this);
  runListeners(s);
  return keep;
}

DisplayObject* Stage::mouseDown(double x, double y) {
  DisplayObjectPtr hit = deliver(EventType::MOUSE_DOWN, x, y);
  auto field = std::dynamic_pointer_cast<TextField>(hit);
  // A press on anything but an input field, or on nothing, clears the focus.
  setFocus(field && field->isInput() ? field : nullptr);
  return hit.get();
}

DisplayObject* Stage::mouseUp(double x, double y) {
  return deliver(EventType::MOUSE_UP, x, y).get();
}
DisplayObject* Stage::rightClick(double x, double y) {
  return deliver(EventType::RIGHT_CLICK, x, y).get();
}

DisplayObject* Stage::mouseMove(double x, double y) {
  DisplayObjectPtr keep = deliver(EventType::MOUSE_MOVE, x, y);
  DisplayObject* hit = keep.get();
  auto previous = _over.lock();
  if (previous.get() != hit) {
    if (previous) {
      MouseEvent out(EventType::MOUSE_OUT, x, y);
      Point local = previous->globalToLocal({x, y});
      out.localX = local.x;
      out.localY = local.y;
      out.hitObject = hit;
      previous->dispatchEvent(out);
    }
    // Updated between the two events: a MOUSE_OVER listener that asks pointerOver() gets the new
    // object. The bare stage is remembered as no object.
    _over = hit && hit != this ? hit->weak_from_this() : DisplayObjectWeak{};
    if (hit && hit != this) {
      MouseEvent over(EventType::MOUSE_OVER, x, y);
      Point local = hit->globalToLocal({x, y});
      over.localX = local.x;
      over.localY = local.y;
      over.hitObject = hit;
      hit->dispatchEvent(over);
    }
  }
  return hit;
}

void Stage::keyDown(int keyCode) {
  // Keeps the stage alive through the dispatch, as a listener may replace it, for example through
  // Runtime::reset().
  auto self = shared_from_this();
  KeyboardEvent e(EventType::KEY_DOWN, keyCode);
  dispatchEvent(e);
}

}  // namespace rt
