#pragma once
#include <cstdint>
#include <memory>

#include "runtime/Sprite.h"

namespace qg {

// A plain rectangle of one colour at full opacity.
class Quad : public rt::Shape {
 public:
  Quad(double width, double height, uint32_t colour);

  // Clears the drawing and draws a w x h rectangle with its corner at (x, y).
  void resize(double x, double y, double w, double h);

  uint32_t colour() const { return _colour; }

 private:
  uint32_t _colour;
};

using QuadPtr = std::shared_ptr<Quad>;

}  // namespace qg
