#include "runtime/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/PixelPainter.h"
#include "runtime/sdl/CoverLayer.h"
#include "runtime/sdl/FilterPainter.h"
#include "runtime/sdl/TextLayout.h"

namespace rt::sdl {
namespace {
constexpr double GUTTER = 2;

float channel(uint32_t rgb, int shift) {
  return float((rgb >> shift) & 0xFF) / 255.f;
}

// Blends a rendered run (white glyphs, coverage in alpha) into the layer, cut to the box.
// The run comes as 32-bit pixels with an alpha mask (read as they are); any other form is
// converted first.
template <typename Layer>
void blendRun(Layer& layer, SDL_Surface* glyphs, int left, int top, uint32_t color, const SDL_Rect& box) {
  const bool direct = glyphs->format->BytesPerPixel == 4 && glyphs->format->Amask != 0;
  SDL_Surface* s = direct ? glyphs : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  const uint32_t mask = s->format->Amask;
  const int shift = s->format->Ashift;
  float r = channel(color, 16), g = channel(color, 8), b = channel(color, 0);
  const int x0 = std::max(0, box.x - left), x1 = std::min(s->w, box.x + box.w - left);
  for (int y = 0; y < s->h; ++y) {
    int ty = top + y;
    if (ty < box.y || ty >= box.y + box.h) continue;
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = x0; x < x1; ++x)
      if (const uint32_t cover = (row[x] & mask) >> shift) layer.paint(left + x, ty, r, g, b, cover / 255.f);
  }
  if (s != glyphs) SDL_FreeSurface(s);
}

// The field's lines, laid out and rendered run by run, blended into the layer.
template <typename Layer>
void drawLines(Layer& layer, const TextField& field, double scale, int pad) {
  const TextFormat& fmt = field.defaultTextFormat();
  bool wraps = field.wordWrap();
  double wrap = wraps ? field.boxWidth() - 2 * GUTTER : 0;
  TextLayout layout(field.text(), fmt, wrap, field.multiline() || wraps, scale);
  SDL_Rect box{pad, pad, int(std::ceil(field.boxWidth() * scale)), int(std::ceil(field.boxHeight() * scale))};
  int inner = int(std::floor((field.boxWidth() - 2 * GUTTER) * scale));
  if (!layout.usable()) {
    // No font file at all: the built-in pixel font keeps the text legible.
    BitmapData tmp(layer.width(), layer.height());
    PixelPainter::drawText(tmp, pad + int(GUTTER * scale), pad + int(GUTTER * scale), field.text(),
                           0xFF000000u | fmt.color, std::max(1, int(scale)));
    for (int y = 0; y < tmp.height(); ++y)
      for (int x = 0; x < tmp.width(); ++x)
        if (uint32_t p = tmp.getPixel32(x, y))
          layer.paint(x, y, channel(p, 16), channel(p, 8), channel(p, 0), 1);
    return;
  }
  int top = pad + int(std::lround(GUTTER * scale));
  const SDL_Color white{255, 255, 255, 255};
  for (const auto& line : layout.lines()) {
    int left = pad + int(std::lround(GUTTER * scale));
    if (fmt.align == TextFormat::Align::Center)
      left += (inner - line.width) / 2;
    else if (fmt.align == TextFormat::Align::Right)
      left += inner - line.width;
    for (const auto& run : line.runs) {
      if (run.utf8.empty()) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white);
      if (!glyphs) continue;
      int baseline = top + line.ascent - TTF_FontAscent(run.font);
      blendRun(layer, glyphs, left + run.x, baseline, fmt.color, box);
      SDL_FreeSurface(glyphs);
    }
    top += line.height;
  }
}

}  // namespace

TextPainter::Image TextPainter::paint(const TextField& field, double scale) {
  Image image;
  image.scale = scale;
  int pad = FilterPainter::padding(field.filters(), scale) + 1;
  int bw = int(std::ceil(field.boxWidth() * scale)), bh = int(std::ceil(field.boxHeight() * scale));
  if (bw <= 0 || bh <= 0) return image;
  if (field.text().empty() && !field.border()) return image;
  // Only the part that shows (and the pixel beside it, which takes its colour when the
  // picture is filtered) is kept: the rest of the box is clear, and costs its converting
  // and uploading.
  PixelLayer::Area area;
  if (field.filters().empty() && !field.border()) {
    CoverLayer layer(bw + 2 * pad, bh + 2 * pad);  // one colour
    drawLines(layer, field, scale, pad);
    area = layer.coveredArea(1);
    image.pixels = layer.toBitmap(area, field.defaultTextFormat().color);
  } else {
    PixelLayer layer(bw + 2 * pad, bh + 2 * pad);
    drawLines(layer, field, scale, pad);
    if (field.border()) drawBorder(layer, field, scale, pad);
    for (const auto& f : field.filters()) FilterPainter::apply(layer, f, scale);
    area = layer.coveredArea(1);
    image.pixels = layer.toBitmap(area);
  }
  image.originX = (area.x - pad) / scale;
  image.originY = (area.y - pad) / scale;
  return image;
}

void TextPainter::drawBorder(PixelLayer& layer, const TextField& field, double scale, int pad) {
  uint32_t c = field.borderColor();
  float r = channel(c, 16), g = channel(c, 8), b = channel(c, 0);
  int w = int(std::ceil(field.boxWidth() * scale)), h = int(std::ceil(field.boxHeight() * scale));
  int t = std::max(1, int(std::lround(scale)));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < t || y < t || x >= w - t || y >= h - t) layer.paint(pad + x, pad + y, r, g, b, 1);
}

}  // namespace rt::sdl
