/*
 * Turns filled shapes into a plain list of triangles in one colour, three vertices each with no
 * sharing. Corners pass through the matrix one by one, so rotated and skewed shapes need no
 * special case. Polygons are first cut into triangles by removing one ear, a corner whose triangle
 * holds no other point, after another.
 */
#include "runtime/sdl/ShapeTessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::sdl {
namespace {
// Twice the signed area of the triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping the
// last two gives -1.
double cross(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool insideTriangle(Point p, Point a, Point b, Point c) {
  double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  // Works for either winding. A point on an edge has a zero among the three and counts as inside.
  return !(neg && pos);
}

void push(std::vector<SDL_Vertex>& out, Point p, SDL_Color c) {
  out.push_back(SDL_Vertex{{float(p.x), float(p.y)}, c, {0, 0}});
}
}  // namespace

std::vector<int> ShapeTessellator::triangulate(const std::vector<Point>& pts) {
  std::vector<int> result, idx;
  int n = int(pts.size());
  if (n < 3) return result;
  double area = 0;
  // Sums twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2 and keeps its order.
  // A negative sum reverses the indices, so that convex corners always have a positive cross
  // product below.
  for (int i = 0, j = n - 1; i < n; j = i++) area += pts[j].x * pts[i].y - pts[i].x * pts[j].y;
  for (int i = 0; i < n; ++i) idx.push_back(area >= 0 ? i : n - 1 - i);  // counter-clockwise in y-up terms
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    bool clipped = false;
    for (size_t k = 0; k < idx.size(); ++k) {
      int a = idx[(k + idx.size() - 1) % idx.size()], b = idx[k], c = idx[(k + 1) % idx.size()];
      if (cross(pts[a], pts[b], pts[c]) <= 0) continue;  // reflex corner
      bool ear = true;
      for (int other : idx)
        if (other != a && other != b && other != c && insideTriangle(pts[other], pts[a], pts[b], pts[c]))
          ear = false;
      if (!ear) continue;
      result.insert(result.end(), {a, b, c});
      idx.erase(idx.begin() + long(k));
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-crossing outline: fan out the rest
  }
  // Normally three corners are left and this adds the last triangle, making n - 2 in all for a
  // simple outline.
  for (size_t k = 1; k + 1 < idx.size(); ++k) result.insert(result.end(), {idx[0], idx[k], idx[k + 1]});
  return result;
}

void ShapeTessellator::append(const Graphics::Fill& fill, const Matrix& m, SDL_Color color,
                              std::vector<SDL_Vertex>& out) {
  switch (fill.kind) {
    case Graphics::Kind::Rect: {
      const Rectangle& r = fill.rect;
      Point a = m.apply({r.x, r.y}), b = m.apply({r.right(), r.y}), c = m.apply({r.right(), r.bottom()}),
            d = m.apply({r.x, r.bottom()});
      // Two triangles that share the diagonal from a to c.
      for (Point p : {a, b, c, a, c, d}) push(out, p, color);
      break;
    }
    case Graphics::Kind::Circle: {
      double rad = fill.rect.width / 2, cx = fill.rect.x + rad, cy = fill.rect.y + rad;
      // The square root of the determinant is the mean scale of the matrix. A radius of 50 at
      // scale 2 covers 100 pixels, which gives 210 segments of about 3 pixels each; the clamp
      // keeps small circles round and limits large ones.
      double pixels = rad * std::sqrt(std::abs(m.determinant()));
      int segments = std::clamp(int(std::ceil(2 * std::numbers::pi * pixels / 3)), 12, 256);
      Point centre = m.apply({cx, cy});
      Point prev = m.apply({cx + rad, cy});
      for (int i = 1; i <= segments; ++i) {
        double t = 2 * std::numbers::pi * i / segments;
        Point next = m.apply({cx + rad * std::cos(t), cy + rad * std::sin(t)});
        for (Point p : {centre, prev, next}) push(out, p, color);
        prev = next;
      }
      break;
    }
    case Graphics::Kind::Polygon: {
      // The cutting uses the untransformed points, so a mirroring matrix cannot upset the winding
      // it relies on.
      for (int i : triangulate(fill.points)) push(out, m.apply(fill.points[size_t(i)]), color);
      break;
    }
  }
}

}  // namespace rt::sdl
