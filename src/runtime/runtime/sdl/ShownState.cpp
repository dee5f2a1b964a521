/*
 * Works out the caret's blink from the runtime clock instead of stored state, and compares
 * pictures by ownership, which still holds once they are destroyed.
 */
#include "runtime/sdl/ShownState.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace rt::sdl {

bool caretShown(const TextField& field) {
  const Stage* stage = field.stage();
  return field.isInput() && stage && stage->focus().get() == &field &&
         std::fmod(Runtime::get().now(), 1000.0) < 500;
}

bool samePicture(const std::weak_ptr<BitmapData>& a, const std::weak_ptr<BitmapData>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace rt::sdl
