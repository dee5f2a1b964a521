/*
 * Fills one rectangle in the stored colour; the constructor draws through resize, with the corner
 * at (0, 0).
 */
#include "export/objects/Quad.h"

namespace qg {

Quad::Quad(double width, double height, uint32_t colour) : _colour(colour) {
  resize(0, 0, width, height);
}

void Quad::resize(double x, double y, double w, double h) {
  graphics().clear();
  graphics().beginFill(_colour, 1);
  graphics().drawRect(x, y, w, h);
  graphics().endFill();
}

}  // namespace qg
