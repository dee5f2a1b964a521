#pragma once
#include <SDL.h>

#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Graphics.h"

namespace rt::sdl {

// Turns vector fills into coloured triangles in target pixels.
class ShapeTessellator {
 public:
  static void append(const Graphics::Fill& fill, const Matrix& m, SDL_Color color,
                     std::vector<SDL_Vertex>& out);
  // Triangle corner indices of a simple polygon (either winding), by ear clipping.
  static std::vector<int> triangulate(const std::vector<Point>& polygon);
};

}  // namespace rt::sdl
