#pragma once
#include <memory>

#include "runtime/BitmapData.h"
#include "runtime/TextField.h"

namespace rt::sdl {

// What a frame shows beside the tree's own values, read alike by the renderer and by
// the records of what the screen shows.

// Whether the renderer draws a caret in the field now (it blinks).
bool caretShown(const TextField& field);
// Whether two references are to the same picture, gone or not.
bool samePicture(const std::weak_ptr<BitmapData>& a, const std::weak_ptr<BitmapData>& b);

}  // namespace rt::sdl
