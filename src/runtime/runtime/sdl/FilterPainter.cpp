/*
 * Paints glows, shadows and bevels straight into a layer's float pixels, using nothing but the
 * layer's own alpha as their shape. The entry point picks a routine by the kind of filter held,
 * and lengths become pixels and angles radians before any painting. Both routines copy the alpha
 * first, blur that copy with box passes and then mix the tint pixel by pixel, so pixels already
 * overwritten do not feed later ones. Colours are mixed premultiplied by alpha. The layer does not
 * grow here, so the room given by padding has to be in it beforehand or the effect is cut at the
 * edge.
 */
#include "runtime/sdl/FilterPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::sdl {
namespace {
float channel(uint32_t rgb, int shift) {
  return float((rgb >> shift) & 0xFF) / 255.f;
}

// Running sums make the cost independent of r: each mean is the difference of two sums. The
// divisor stays 2r+1 at the borders too, which is what makes the outside count as 0: a row 1, 1, 1
// with r = 1 gives 2/3, 1, 2/3.
void boxPass(const std::vector<float>& in, std::vector<float>& out, int w, int h, int r, bool horizontal) {
  int n = horizontal ? w : h, lines = horizontal ? h : w;
  std::vector<double> sum(size_t(n) + 1);
  for (int l = 0; l < lines; ++l) {
    auto idx = [&](int i) { return horizontal ? size_t(l) * w + i : size_t(i) * w + l; };
    sum[0] = 0;
    for (int i = 0; i < n; ++i) sum[i + 1] = sum[i] + in[idx(i)];
    for (int i = 0; i < n; ++i) {
      int a = std::max(0, i - r), b = std::min(n, i + r + 1);
      out[idx(i)] = float((sum[b] - sum[a]) / (2 * r + 1));
    }
  }
}

float sample(const std::vector<float>& plane, int w, int h, int x, int y) {
  return x < 0 || y < 0 || x >= w || y >= h ? 0.f : plane[size_t(y) * w + x];
}

// Shared by painting and padding, so the room reserved matches the number of passes really run.
int clampQuality(int q) {
  return std::clamp(q, 1, 3);
}
}  // namespace

std::vector<float> FilterPainter::blur(const std::vector<float>& plane, int w, int h, double blurX,
                                       double blurY, int passes) {
  std::vector<float> a = plane, tmp(plane.size());
  // A blur is a full width, the radius half of it: 4 gives radius 2, a window of 5 pixels. An axis
  // whose radius rounds to 0 is left sharp.
  int rx = std::max(0, int(std::lround(blurX / 2))), ry = std::max(0, int(std::lround(blurY / 2)));
  for (int p = 0; p < passes; ++p) {
    if (rx > 0) {
      boxPass(a, tmp, w, h, rx, true);
      a.swap(tmp);
    }
    if (ry > 0) {
      boxPass(a, tmp, w, h, ry, false);
      a.swap(tmp);
    }
  }
  return a;
}

int FilterPainter::padding(const std::vector<Filter>& filters, double scale) {
  double pad = 0;
  for (const auto& f : filters) {
    std::visit(
        [&](const auto& v) {
          double dist = 0;
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, GlowFilter>) dist = std::abs(v.distance);
          // Each pass spreads by half the blur, and the filters' needs add up. A glow of blur 8 by
          // 4 with quality 2 needs 8 / 2 * 2 + 1 = 9 units, at scale 1.5 13.5, rounded up to 14
          // pixels.
          pad += dist + std::max(v.blurX, v.blurY) / 2 * clampQuality(v.quality) + 1;
        },
        f);
  }
  return int(std::ceil(pad * scale));
}

void FilterPainter::apply(PixelLayer& layer, const Filter& filter, double scale) {
  if (const auto* g = std::get_if<GlowFilter>(&filter)) {
    shade(layer, {channel(g->color, 16), channel(g->color, 8), channel(g->color, 0), float(g->alpha),
                  g->blurX * scale, g->blurY * scale, g->strength, clampQuality(g->quality), g->inner,
                  g->knockout, 0, 0});
  } else if (const auto* d = std::get_if<DropShadowFilter>(&filter)) {
    // Rows grow downwards, so 90 degrees throws the shadow down. Offsets are rounded to whole
    // pixels: distance 4 at 45 degrees and scale 1 gives 3 and 3.
    double a = d->angle * std::numbers::pi / 180;
    shade(layer, {channel(d->color, 16), channel(d->color, 8), channel(d->color, 0), float(d->alpha),
                  d->blurX * scale, d->blurY * scale, d->strength, clampQuality(d->quality), d->inner,
                  d->knockout, int(std::lround(std::cos(a) * d->distance * scale)),
                  int(std::lround(std::sin(a) * d->distance * scale))});
  } else if (const auto* b = std::get_if<GradientBevelFilter>(&filter)) {
    bevel(layer, *b, scale);
  }
}

void FilterPainter::shade(PixelLayer& layer, const Shade& s) {
  int w = layer.width(), h = layer.height();
  std::vector<float> a = layer.alpha();
  std::vector<float> src = a;
  // An inner effect grows inwards from the edges, so the uncovered part is what gets blurred.
  if (s.inner)
    for (auto& v : src) v = 1 - v;
  std::vector<float> blurred = blur(src, w, h, s.blurX, s.blurY, s.quality);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Strength is capped at 1 before alpha applies: 0.6 at strength 2 and alpha 0.5 gives 0.5,
      // not 0.6.
      float e = std::min(1.f, float(sample(blurred, w, h, x - s.dx, y - s.dy) * s.strength)) * s.alpha;
      float* p = layer.at(x, y);
      float sa = a[size_t(y) * w + x];
      if (s.inner) {
        // Inside the picture only; outside the shifted plane counts as uncovered.
        if (x - s.dx < 0 || y - s.dy < 0 || x - s.dx >= w || y - s.dy >= h) e = s.alpha;
        float k = e * sa;
        float keep = s.knockout ? 0.f : 1 - e;
        p[0] = p[0] * keep + s.r * k;
        p[1] = p[1] * keep + s.g * k;
        p[2] = p[2] * keep + s.b * k;
        if (s.knockout) p[3] = k;
      } else {
        // The tint shows only where the picture leaves room: coverage 0.25 and e = 0.8 add 0.6,
        // for an alpha of 0.85.
        float below = e * (1 - sa);
        float keep = s.knockout ? 0.f : 1.f;
        p[0] = p[0] * keep + s.r * below;
        p[1] = p[1] * keep + s.g * below;
        p[2] = p[2] * keep + s.b * below;
        p[3] = p[3] * keep + below;
      }
    }
  }
}

void FilterPainter::bevel(PixelLayer& layer, const GradientBevelFilter& f, double scale) {
  // Lists of unequal length are read up to the shortest; without a full stop the layer stays
  // untouched.
  size_t stops = std::min({f.colors.size(), f.alphas.size(), f.ratios.size()});
  if (stops == 0) return;
  int w = layer.width(), h = layer.height();
  std::vector<float> a = layer.alpha();
  std::vector<float> b = blur(a, w, h, f.blurX * scale, f.blurY * scale, clampQuality(f.quality));
  double ang = f.angle * std::numbers::pi / 180;
  int dx = int(std::lround(std::cos(ang) * f.distance * scale)),
      dy = int(std::lround(std::sin(ang) * f.distance * scale));
  // Expects ratios in rising order. With stops at 0 and 128, ratio 64 mixes both halfway. Before
  // the first or past the last stop lo and hi coincide, the span is 0 and the end stop is taken
  // without dividing.
  auto gradient = [&](double ratio, float out[4]) {
    size_t hi = 0;
    while (hi < stops && f.ratios[hi] < ratio) ++hi;
    size_t lo = hi == 0 ? 0 : hi - 1;
    if (hi == stops) hi = stops - 1;
    double span = f.ratios[hi] - f.ratios[lo];
    double t = span > 0 ? std::clamp((ratio - f.ratios[lo]) / span, 0.0, 1.0) : 0.0;
    for (int c = 0; c < 3; ++c) {
      int shift = 16 - 8 * c;
      out[c] = float(channel(f.colors[lo], shift) * (1 - t) + channel(f.colors[hi], shift) * t);
    }
    out[3] = float(f.alphas[lo] * (1 - t) + f.alphas[hi] * t);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Edges facing the light (against the offset) take the high end of the gradient.
      double light = (sample(b, w, h, x + dx, y + dy) - sample(b, w, h, x - dx, y - dy)) * f.strength;
      light = std::clamp(light, -1.0, 1.0);
      float g[4];
      // Maps light -1, 0 and 1 to ratios 0, 127.5 and 255.
      gradient(127.5 + 127.5 * light, g);
      float sa = a[size_t(y) * w + x];
      float* p = layer.at(x, y);
      // Outside, the tint fades with the light, so flat areas get none; inside, flat areas take
      // the middle stop, whose alpha decides how much shows.
      float e = f.inner ? g[3] * sa : g[3] * float(std::abs(light)) * (1 - sa);
      float keep = f.knockout ? 0.f : (f.inner ? 1 - g[3] : 1.f);
      for (int c = 0; c < 3; ++c) p[c] = p[c] * keep + g[c] * e;
      if (f.knockout)
        p[3] = e;
      else if (!f.inner)
        p[3] += e;
    }
  }
}

}  // namespace rt::sdl
