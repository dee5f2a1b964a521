/*
 * Draws simple shapes, symbols and tiles straight into a picture. The shapes end in blend(), which
 * clips to the picture and mixes translucent colours, while clear, copyFrom and paste replace
 * pixels outright, alpha included, and text goes to PixelPainter. Shapes take fractional
 * coordinates: round and slanted ones test the centre of each pixel, hence the 0.5 added
 * throughout, and rectangles round their edges. Symbols, tiles and pipes are put together from
 * these primitives.
 */
#include "export/ArtPen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/PixelPainter.h"

namespace qg {

namespace {

using Points = std::vector<std::pair<double, double>>;

// A regular polygon (or star, with an inner radius) round (cx, cy), its first point up.
Points star(double cx, double cy, double outer, double inner, int points) {
  Points out;
  const int corners = inner > 0 ? points * 2 : points;
  for (int i = 0; i < corners; ++i) {
    const double r = (inner > 0 && i % 2 == 1) ? inner : outer;
    // Starts at minus a quarter turn, which is up because y grows downwards. A five-pointed star
    // has 10 corners 36 degrees apart, the odd ones on the inner radius; an inner radius of 0
    // gives a plain polygon.
    const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / corners;
    out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return out;
}

double segmentDistance(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  // t is where the point projects onto the segment, clamped so that beyond an end the distance is
  // to that end. A segment of no length counts as a point.
  double t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

// Points outside the picture are ignored, so callers may pass any position.
void ArtPen::blend(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= _picture.width() || y >= _picture.height()) return;
  const uint32_t alpha = argb >> 24;
  if (alpha == 0xFF) {
    _picture.setPixel32(x, y, argb);
    return;
  }
  const uint32_t under = _picture.getPixel32(x, y);
  auto mix = [&](int shift) {
    const uint32_t a = (argb >> shift) & 0xFF, b = (under >> shift) & 0xFF;
    // White at alpha 128 over black gives 255 * 128 / 255 = 128 in each channel.
    return ((a * alpha + b * (255 - alpha)) / 255) << shift;
  };
  // The greater alpha wins, so drawing never makes a pixel more transparent than it was.
  const uint32_t outAlpha = std::max(alpha, under >> 24);
  _picture.setPixel32(x, y, (outAlpha << 24) | mix(16) | mix(8) | mix(0));
}

// Goes through blend(), so a translucent colour tints the picture and does not replace it.
void ArtPen::fill(uint32_t argb) {
  rect(0, 0, width(), height(), argb);
}

// Rounds both edges and not the width, so rectangles that share an edge meet without gap or
// overlap: 0.4 with width 10.3 covers pixels 0 to 10, and a neighbour from 10.7 starts at 11. A
// width or height of zero or less draws nothing.
void ArtPen::rect(double x, double y, double w, double h, uint32_t argb) {
  const int x0 = std::max(0, int(std::lround(x))), y0 = std::max(0, int(std::lround(y)));
  const int x1 = std::min(width(), int(std::lround(x + w))), y1 = std::min(height(), int(std::lround(y + h)));
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) blend(px, py, argb);
}

void ArtPen::frame(double x, double y, double w, double h, double t, uint32_t argb) {
  rect(x, y, w, t, argb);
  rect(x, y + h - t, w, t, argb);
  // The side bars leave out the corners that the top and bottom bars have covered; otherwise a
  // translucent frame would be blended twice there.
  rect(x, y + t, t, h - 2 * t, argb);
  rect(x + w - t, y + t, t, h - 2 * t, argb);
}

// Paints the pixels within half the thickness of the segment, which gives round ends reaching that
// far beyond both points.
void ArtPen::line(double x0, double y0, double x1, double y1, double thickness, uint32_t argb) {
  const double r = thickness / 2;
  const int left = std::max(0, int(std::floor(std::min(x0, x1) - r)));
  const int right = std::min(width() - 1, int(std::ceil(std::max(x0, x1) + r)));
  const int top = std::max(0, int(std::floor(std::min(y0, y1) - r)));
  const int bottom = std::min(height() - 1, int(std::ceil(std::max(y0, y1) + r)));
  for (int py = top; py <= bottom; ++py)
    for (int px = left; px <= right; ++px)
      if (segmentDistance(px + 0.5, py + 0.5, x0, y0, x1, y1) <= r) blend(px, py, argb);
}

// The tip lies exactly on (x1, y1) and the shaft stops where the head begins. At thickness 4 the
// head is 12 long and reaches 8.4 to either side.
void ArtPen::arrow(double x0, double y0, double x1, double y1, double thickness, uint32_t argb) {
  const double angle = std::atan2(y1 - y0, x1 - x0), head = thickness * 3;
  const double bx = x1 - head * std::cos(angle), by = y1 - head * std::sin(angle);
  line(x0, y0, bx, by, thickness, argb);
  const double spread = head * 0.7;
  polygon({{x1, y1},
           {bx + spread * std::sin(angle), by - spread * std::cos(angle)},
           {bx - spread * std::sin(angle), by + spread * std::cos(angle)}},
          argb);
}

// A ring whose band is as wide as twice its middle radius: it runs from r/2 - r/2 = 0 out to r.
void ArtPen::disc(double cx, double cy, double r, uint32_t argb) {
  ring(cx, cy, r / 2, r, argb);
}

// r is the middle of the band: r 10 with thickness 4 covers distances 8 to 12.
void ArtPen::ring(double cx, double cy, double r, double thickness, uint32_t argb) {
  const double outer = r + thickness / 2, inner = r - thickness / 2;
  for (int py = std::max(0, int(cy - outer)); py <= std::min(height() - 1, int(cy + outer)); ++py)
    for (int px = std::max(0, int(cx - outer)); px <= std::min(width() - 1, int(cx + outer)); ++px) {
      const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
      if (d <= outer && d >= inner) blend(px, py, argb);
    }
}

// Fills row by row: the crossings of each row's middle with the edges are sorted and the pixels
// between each pair are painted. Where the outline overlaps itself, this even-odd rule can leave
// holes.
void ArtPen::polygon(const Points& points, uint32_t argb) {
  if (points.size() < 3) return;
  double top = points[0].second, bottom = top;
  for (const auto& p : points) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
  for (int py = std::max(0, int(std::floor(top))); py <= std::min(height() - 1, int(std::ceil(bottom)));
       ++py) {
    const double y = py + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto& [ax, ay] = points[i];
      const auto& [bx, by] = points[(i + 1) % points.size()];
      // Taking one end with <= and the other the same way counts a shared corner once and skips
      // level edges, so by - ay is never 0 here.
      if ((ay <= y) != (by <= y)) crossings.push_back(ax + (y - ay) * (bx - ax) / (by - ay));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int px = std::max(0, int(std::lround(crossings[i])));
           px < std::min(width(), int(std::lround(crossings[i + 1]))); ++px)
        blend(px, py, argb);
  }
}

// size is the side of the square that the symbol is fitted to, and r is half of it. Cross, Plus
// and Heart consist of overlapping parts, so an even tone needs an opaque colour.
void ArtPen::symbol(Symbol symbol, double cx, double cy, double size, uint32_t argb) {
  const double r = size / 2;
  switch (symbol) {
    case Symbol::Circle:
      return disc(cx, cy, r * 0.9, argb);
    case Symbol::Triangle:
      // A triangle reaches r above its centre but r/2 below, so it is moved down: with r 20 it
      // spans from 17 above to 13 below.
      return polygon(star(cx, cy + r * 0.15, r, 0, 3), argb);
    case Symbol::Square:
      return rect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, argb);
    case Symbol::Diamond:
      return polygon({{cx, cy - r}, {cx + r * 0.7, cy}, {cx, cy + r}, {cx - r * 0.7, cy}}, argb);
    case Symbol::Star:
      return polygon(star(cx, cy + r * 0.08, r, r * 0.42, 5), argb);
    case Symbol::Cross:
      line(cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7, r * 0.4, argb);
      return line(cx + r * 0.7, cy - r * 0.7, cx - r * 0.7, cy + r * 0.7, r * 0.4, argb);
    case Symbol::Plus:
      rect(cx - r * 0.2, cy - r * 0.85, r * 0.4, r * 1.7, argb);
      return rect(cx - r * 0.85, cy - r * 0.2, r * 1.7, r * 0.4, argb);
    case Symbol::Heart:
      disc(cx - r * 0.42, cy - r * 0.25, r * 0.48, argb);
      disc(cx + r * 0.42, cy - r * 0.25, r * 0.48, argb);
      return polygon({{cx - r * 0.88, cy - r * 0.1}, {cx + r * 0.88, cy - r * 0.1}, {cx, cy + r * 0.9}},
                     argb);
    case Symbol::Moon: {
      // A crescent: the disc less a disc shifted right.
      const double outer = r * 0.9;
      for (int py = std::max(0, int(cy - outer)); py <= std::min(height() - 1, int(cy + outer)); ++py)
        for (int px = std::max(0, int(cx - outer)); px <= std::min(width() - 1, int(cx + outer)); ++px) {
          const double x = px + 0.5, y = py + 0.5;
          // With r 20 the disc has radius 18, and the one cut out has radius 14.4, with its centre
          // 9 to the right and 2 up.
          if (std::hypot(x - cx, y - cy) <= outer &&
              std::hypot(x - cx - r * 0.45, y - cy + r * 0.1) > outer * 0.8)
            blend(px, py, argb);
        }
      return;
    }
    case Symbol::Hexagon:
      return polygon(star(cx, cy, r * 0.95, 0, 6), argb);
  }
}

// sides is a set of direction bits. Each one adds an arm from that edge to the centre, where the
// disc rounds the joint; with no bit set the disc alone remains.
void ArtPen::pipes(int sides, double x, double y, double w, double h, double bore, uint32_t argb) {
  const double cx = x + w / 2, cy = y + h / 2;
  disc(cx, cy, bore / 2, argb);
  if (sides & NORTH) rect(cx - bore / 2, y, bore, h / 2, argb);
  if (sides & SOUTH) rect(cx - bore / 2, cy, bore, h / 2, argb);
  if (sides & WEST) rect(x, cy - bore / 2, w / 2, bore, argb);
  if (sides & EAST) rect(cx, cy - bore / 2, w / 2, bore, argb);
}

void ArtPen::text(double x, double y, const std::string& text, uint32_t argb, int scale) {
  rt::PixelPainter::drawText(_picture, int(std::lround(x)), int(std::lround(y)), text, argb, scale);
}

// Tries 16 down to 2. Scale 1 is returned unmeasured, so a long text can still exceed the limits.
int ArtPen::largestScale(const std::string& text, double maxWidth, double maxHeight) {
  for (int scale = 16; scale > 1; --scale)
    if (rt::PixelPainter::textWidth(text, scale) <= maxWidth &&
        rt::PixelPainter::textHeight(scale) <= maxHeight)
      return scale;
  return 1;
}

void ArtPen::centredText(double cx, double cy, const std::string& text, uint32_t argb, double maxWidth,
                         double maxHeight) {
  const int scale = largestScale(text, maxWidth, maxHeight);
  // this-> is needed because the parameter text hides the method.
  this->text(cx - rt::PixelPainter::textWidth(text, scale) / 2.0,
             cy - rt::PixelPainter::textHeight(scale) / 2.0, text, argb, scale);
}

// Source pixel (sx, sy) lands on (0, 0). Pixels that would come from outside the source keep what
// they had.
void ArtPen::copyFrom(const rt::BitmapData& source, int sx, int sy) {
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x)
      if (sx + x >= 0 && sy + y >= 0 && sx + x < source.width() && sy + y < source.height())
        _picture.setPixel32(x, y, source.getPixel32(sx + x, sy + y));
}

void ArtPen::symbolTile(Symbol shown, double x, double y, double w, double h, uint32_t face, uint32_t edge) {
  rect(x, y, w, h, face);
  // The edge is a thirtieth of the shorter side but at least 2: a 90 x 120 tile gets 3, a 40 x 40
  // tile 2.
  frame(x, y, w, h, std::max(2.0, std::min(w, h) / 30), edge);
  symbol(shown, x + w / 2, y + h / 2, std::min(w, h) * 0.7, INK);
}

void ArtPen::textTile(const std::string& shown, double x, double y, double w, double h, uint32_t face,
                      uint32_t edge) {
  rect(x, y, w, h, face);
  frame(x, y, w, h, std::max(2.0, std::min(w, h) / 30), edge);
  centredText(x + w / 2, y + h / 2, shown, INK, w * 0.7, h * 0.7);
}

void ArtPen::clear() {
  // Must bypass blend(), where a colour of alpha 0 changes nothing.
  _picture.fillRect(0, 0, width(), height(), 0x00000000);
}

// Wipes whatever the picture held, leaving a white frame 7 pixels thick round a transparent
// middle.
void ArtPen::selectionMarker(rt::BitmapData& picture) {
  ArtPen pen(picture);
  pen.clear();
  pen.frame(0, 0, pen.width(), pen.height(), 7, WHITE);
}

// The reverse of copyFrom: the whole source goes to (x, y), cut at the picture's borders.
// Transparent source pixels overwrite too.
void ArtPen::paste(const rt::BitmapData& source, int x, int y) {
  for (int sy = 0; sy < source.height(); ++sy)
    for (int sx = 0; sx < source.width(); ++sx)
      if (x + sx >= 0 && y + sy >= 0 && x + sx < width() && y + sy < height())
        _picture.setPixel32(x + sx, y + sy, source.getPixel32(sx, sy));
}

}  // namespace qg
