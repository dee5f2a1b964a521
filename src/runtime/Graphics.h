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
    fills_.clear();
    ++version_;
  }
  void beginFill(uint32_t color, double alpha = 1) {
    color_ = color;
    alpha_ = alpha;
  }
  void endFill() {}
  void drawRect(double x, double y, double w, double h);
  void drawCircle(double cx, double cy, double radius);
  void drawPolygon(const std::vector<Point>& points);

  const std::vector<Fill>& fills() const { return fills_; }
  bool empty() const { return fills_.empty(); }
  bool contains(Point p) const;
  Rectangle bounds() const;
  uint64_t version() const { return version_; }

 private:
  std::vector<Fill> fills_;
  uint32_t color_ = 0;
  double alpha_ = 1;
  uint64_t version_ = 0;
};

}  // namespace rt
