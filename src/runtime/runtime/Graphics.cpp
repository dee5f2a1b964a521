/*
 * Keeps a drawing as a list of filled shapes and answers hit tests and bounds from that list. Each
 * draw call that records a shape stores the current colour and alpha with it, along with a
 * rectangle for bounds() to unite, and raises the version.
 */
#include "runtime/Graphics.h"

namespace rt {

void Graphics::drawRect(double x, double y, double w, double h) {
  _fills.push_back({Kind::Rect, _color, _alpha, {x, y, w, h}, {}});
  ++_version;
}

void Graphics::drawCircle(double cx, double cy, double r) {
  // Centre (10, 10) with radius 5 is stored as {5, 5, 10, 10}; contains() works the centre and
  // radius back out of that square.
  _fills.push_back({Kind::Circle, _color, _alpha, {cx - r, cy - r, 2 * r, 2 * r}, {}});
  ++_version;
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
  if (points.size() < 3) return;
  Fill f{Kind::Polygon, _color, _alpha, {}, points};
  double l = points[0].x, t = points[0].y, r = l, b = t;
  for (auto& p : points) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  f.rect = {l, t, r - l, b - t};
  _fills.push_back(std::move(f));
  ++_version;
}

namespace {
bool polygonContains(const std::vector<Point>& pts, Point p) {
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    const Point& a = pts[i];
    const Point& b = pts[j];
    // Even-odd rule: each edge crossed to the right of p flips the answer. The first test passes
    // only when the ends differ in y, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}
}  // namespace

bool Graphics::contains(Point p) const {
  for (const auto& f : _fills) {
    switch (f.kind) {
      case Kind::Rect:
        if (f.rect.contains(p.x, p.y)) return true;
        break;
      case Kind::Circle: {
        double r = f.rect.width / 2, cx = f.rect.x + r, cy = f.rect.y + r;
        if ((p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy) <= r * r) return true;
        break;
      }
      case Kind::Polygon:
        if (polygonContains(f.points, p)) return true;
        break;
    }
  }
  return false;
}

Rectangle Graphics::bounds() const {
  Rectangle r;
  for (const auto& f : _fills) r = r.united(f.rect);
  return r;
}

}  // namespace rt
