#pragma once
#include <cstdint>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

// The vector drawing of a shape or sprite: filled rectangles, circles and polygons.
// Shapes of fill alpha 0 draw nothing but still take clicks.
class Graphics {
 public:
  enum class Kind { Rect, Circle, Polygon };
  struct Fill {
    Kind kind;
    uint32_t color;             // 0xRRGGBB
    double alpha;               // 0..1
    Rectangle rect;             // Rect; Circle: bounding square
    std::vector<Point> points;  // Polygon
  };

  void clear() {
    _fills.clear();
    ++_version;
  }
  void beginFill(uint32_t color, double alpha = 1) {
    _color = color;
    _alpha = alpha;
  }
  void endFill() {}
  void drawRect(double x, double y, double w, double h);
  void drawCircle(double cx, double cy, double radius);
  void drawPolygon(const std::vector<Point>& points);

  const std::vector<Fill>& fills() const { return _fills; }
  bool empty() const { return _fills.empty(); }
  bool contains(Point p) const;
  Rectangle bounds() const;
  uint64_t version() const { return _version; }

 private:
  std::vector<Fill> _fills;
  uint32_t _color = 0;
  double _alpha = 1;
  uint64_t _version = 0;
};

}  // namespace rt
