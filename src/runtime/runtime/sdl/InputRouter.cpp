/*
 * Sorts SDL events by type and turns them into calls on the runtime's stage or its focused text
 * field. Mouse positions pass through toStage(), which uses the letterbox and ratios last given to
 * setView(), so that must be called again whenever the window or output changes size. The return
 * value tells the caller whether the event was used.
 */
#include "runtime/sdl/InputRouter.h"

#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "runtime/sdl/KeyMapper.h"

namespace rt::sdl {
namespace {
// Climbs from the node to the root; both flags must be set on the same ancestor. Null, with
// nothing under the pointer, gives false.
bool wantsHand(const DisplayObject* node) {
  for (const DisplayObject* n = node; n; n = n->parent())
    if (n->buttonMode() && n->useHandCursor()) return true;
  return false;
}
}  // namespace

void InputRouter::setView(const Letterbox& box, double pixelsPerPointX, double pixelsPerPointY) {
  _box = box;
  _ratioX = pixelsPerPointX;
  _ratioY = pixelsPerPointY;
}

Point InputRouter::toStage(int x, int y) const {
  // Window points become output pixels before the letterbox is undone: at a ratio of 2, x = 100 is
  // pixel 200.
  return _box.toStage(x * _ratioX, y * _ratioY);
}

bool InputRouter::handle(const SDL_Event& e) {
  Stage& stage = Runtime::get().stage();
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      Point p = toStage(e.motion.x, e.motion.y);
      stage.mouseMove(p.x, p.y);
      // What the pointer is over now; a listener may have let the hit object go.
      if (onCursor) onCursor(wantsHand(stage.pointerOver().get()));
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      return mouseButton(e.button, true);
    case SDL_MOUSEBUTTONUP:
      return mouseButton(e.button, false);
    case SDL_KEYDOWN:
      return key(e.key);
    case SDL_TEXTINPUT: {
      if (auto field = stage.focus()) field->insertText(e.text.text);
      return true;
    }
    case SDL_WINDOWEVENT:
      return window(e.window);
    default:
      return false;
  }
}

bool InputRouter::mouseButton(const SDL_MouseButtonEvent& e, bool down) {
  Stage& stage = Runtime::get().stage();
  Point p = toStage(e.x, e.y);
  // Presses on the bars go nowhere; a release anywhere still ends a press or a drag.
  if (down && !_box.insideStage(p)) return false;
  if (e.button == SDL_BUTTON_LEFT) {
    if (down)
      stage.mouseDown(p.x, p.y);
    else
      stage.mouseUp(p.x, p.y);
    return true;
  }
  // A right click acts on the press; its release falls through and is reported as unused.
  if (e.button == SDL_BUTTON_RIGHT && down) {
    stage.rightClick(p.x, p.y);
    return true;
  }
  return false;
}

bool InputRouter::key(const SDL_KeyboardEvent& e) {
  Stage& stage = Runtime::get().stage();
  SDL_Keycode sym = e.keysym.sym;
  // KMOD_GUI lets the Command key paste as Ctrl does.
  bool ctrl = (e.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  auto field = stage.focus();
  if (field && ((ctrl && sym == SDLK_v) || ((e.keysym.mod & KMOD_SHIFT) && sym == SDLK_INSERT))) {
    paste();
    return true;
  }
  // Editing does not end the handling: Backspace and Enter change the field and then still reach
  // the stage as key codes below.
  if (field && sym == SDLK_BACKSPACE) field->backspace();
  if (field && field->multiline() && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) field->insertText("\n");
  int code = KeyMapper::keyCode(sym);
  if (code < 0) return false;
  stage.keyDown(code);
  return true;
}

void InputRouter::paste() {
  auto field = Runtime::get().stage().focus();
  if (!field || !clipboardText) return;
  std::string text = clipboardText();
  if (!text.empty()) field->insertText(text);
}

bool InputRouter::window(const SDL_WindowEvent& e) {
  const char* type = e.event == SDL_WINDOWEVENT_FOCUS_GAINED ? EventType::ACTIVATE
                     : e.event == SDL_WINDOWEVENT_FOCUS_LOST ? EventType::DEACTIVATE
                                                             : nullptr;
  if (!type) return false;
  Stage& stage = Runtime::get().stage();
  // Holds a reference so that the stage outlives its listeners' calls.
  auto keep = stage.shared_from_this();
  Event ev(type);
  stage.dispatchEvent(ev);
  return true;
}

}  // namespace rt::sdl
