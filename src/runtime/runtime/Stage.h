#pragma once
#include <cstdint>

#include "runtime/DisplayObject.h"

namespace rt {

// The root of what is shown. Mouse input arrives here in stage coordinates and is
// delivered to the hit object only (no bubbling); listeners on the stage itself also
// hear every mouse event, with hitObject set. Key-down events are dispatched on the
// stage.
class Stage : public DisplayObject {
 public:
  Stage(double width = 960, double height = 640);

  double stageWidth() const { return _width; }
  double stageHeight() const { return _height; }
  void setSize(double w, double h) {
    _width = w;
    _height = h;
  }
  uint32_t color() const { return _color; }
  void setColor(uint32_t c) { _color = c; }

  // Input from the backend (or tests). Returns the object that took the event; a
  // listener may have let it go, so it is for comparing, not for use.
  DisplayObject* mouseDown(double x, double y);
  DisplayObject* mouseUp(double x, double y);
  DisplayObject* mouseMove(double x, double y);
  DisplayObject* rightClick(double x, double y);
  void keyDown(int keyCode);

  // The input field that receives typed text, if any.
  std::shared_ptr<class TextField> focus() const { return _focus.lock(); }
  void setFocus(const std::shared_ptr<class TextField>& f) { _focus = f; }
  // The object the pointer last moved over, while it lives.
  DisplayObjectPtr pointerOver() const { return _over.lock(); }

 private:
  DisplayObjectPtr deliver(const char* type, double x, double y);

  double _width, _height;
  uint32_t _color = 0xFFFFFF;
  DisplayObjectWeak _over;
  std::weak_ptr<class TextField> _focus;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
