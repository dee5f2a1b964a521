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

  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  void setSize(double w, double h) {
    width_ = w;
    height_ = h;
  }
  uint32_t color() const { return color_; }
  void setColor(uint32_t c) { color_ = c; }

  // Input from the backend (or tests). Returns the object that took the event; a
  // listener may have let it go, so it is for comparing, not for use.
  DisplayObject* mouseDown(double x, double y);
  DisplayObject* mouseUp(double x, double y);
  DisplayObject* mouseMove(double x, double y);
  DisplayObject* rightClick(double x, double y);
  void keyDown(int keyCode);

  // The input field that receives typed text, if any.
  std::shared_ptr<class TextField> focus() const { return focus_.lock(); }
  void setFocus(const std::shared_ptr<class TextField>& f) { focus_ = f; }
  // The object the pointer last moved over, while it lives.
  DisplayObjectPtr pointerOver() const { return over_.lock(); }

 private:
  DisplayObjectPtr deliver(const char* type, double x, double y);

  double width_, height_;
  uint32_t color_ = 0xFFFFFF;
  DisplayObjectWeak over_;
  std::weak_ptr<class TextField> focus_;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
