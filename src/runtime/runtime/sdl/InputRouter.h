#pragma once
#include <SDL.h>

#include <functional>
#include <string>

#include "runtime/sdl/Letterbox.h"

namespace rt::sdl {

// Window events to the runtime's stage: mouse and touch (synthesised as mouse by SDL)
// in stage coordinates, right clicks, key-down codes, typed and pasted text for the
// focused input field, focus as activate / deactivate.
class InputRouter {
 public:
  // Where the stage sits in the output, and output pixels per window point.
  void setView(const Letterbox& box, double pixelsPerPointX, double pixelsPerPointY);
  // Returns true when the event was used.
  bool handle(const SDL_Event& event);

  // Paste source (the system clipboard in the window).
  std::function<std::string()> clipboardText;
  // Told whether the pointer is over something that wants the hand cursor.
  std::function<void(bool hand)> onCursor;

 private:
  Point toStage(int x, int y) const;
  bool mouseButton(const SDL_MouseButtonEvent& e, bool down);
  bool key(const SDL_KeyboardEvent& e);
  bool window(const SDL_WindowEvent& e);
  void paste();

  Letterbox _box{960, 640, 960, 640};
  double _ratioX = 1, _ratioY = 1;
};

}  // namespace rt::sdl
