/*
 * Paints text, borders, circles and labelled placeholder pictures straight into a bitmap, keeping
 * no state between calls. For a placeholder, layoutLabel picks the lines and scale, and drawText
 * then draws each line centred, in black or white by the fill's brightness. Measuring, layout and
 * drawing share one cell of 6 x 8 pixels at scale 1: a 5 x 7 glyph with a gap column and a gap
 * row. A change to the glyph size or spacing must therefore reach all of them.
 */
#include "runtime/PixelPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace rt {
namespace {
// 5x7 glyphs for ASCII 32..126, one byte a column, bit 0 at the top.
constexpr uint8_t FONT[95][5] = {
    {0x00, 0x00, 0x00, 0x00, 0x00},  // ' '
    {0x00, 0x00, 0x5F, 0x00, 0x00},  // '!'
    {0x00, 0x07, 0x00, 0x07, 0x00},  // '"'
    {0x14, 0x7F, 0x14, 0x7F, 0x14},  // '#'
    {0x24, 0x2A, 0x7F, 0x2A, 0x12},  // '$'
    {0x23, 0x13, 0x08, 0x64, 0x62},  // '%'
    {0x36, 0x49, 0x55, 0x22, 0x50},  // '&'
    {0x00, 0x05, 0x03, 0x00, 0x00},  // "'"
    {0x00, 0x1C, 0x22, 0x41, 0x00},  // '('
    {0x00, 0x41, 0x22, 0x1C, 0x00},  // ')'
    {0x08, 0x2A, 0x1C, 0x2A, 0x08},  // '*'
    {0x08, 0x08, 0x3E, 0x08, 0x08},  // '+'
    {0x00, 0x50, 0x30, 0x00, 0x00},  // ','
    {0x08, 0x08, 0x08, 0x08, 0x08},  // '-'
    {0x00, 0x60, 0x60, 0x00, 0x00},  // '.'
    {0x20, 0x10, 0x08, 0x04, 0x02},  // '/'
    {0x3E, 0x51, 0x49, 0x45, 0x3E},  // '0'
    {0x00, 0x42, 0x7F, 0x40, 0x00},  // '1'
    {0x42, 0x61, 0x51, 0x49, 0x46},  // '2'
    {0x21, 0x41, 0x45, 0x4B, 0x31},  // '3'
    {0x18, 0x14, 0x12, 0x7F, 0x10},  // '4'
    {0x27, 0x45, 0x45, 0x45, 0x39},  // '5'
    {0x3C, 0x4A, 0x49, 0x49, 0x30},  // '6'
    {0x01, 0x71, 0x09, 0x05, 0x03},  // '7'
    {0x36, 0x49, 0x49, 0x49, 0x36},  // '8'
    {0x06, 0x49, 0x49, 0x29, 0x1E},  // '9'
    {0x00, 0x36, 0x36, 0x00, 0x00},  // ':'
    {0x00, 0x56, 0x36, 0x00, 0x00},  // ';'
    {0x00, 0x08, 0x14, 0x22, 0x41},  // '<'
    {0x14, 0x14, 0x14, 0x14, 0x14},  // '='
    {0x41, 0x22, 0x14, 0x08, 0x00},  // '>'
    {0x02, 0x01, 0x51, 0x09, 0x06},  // '?'
    {0x32, 0x49, 0x79, 0x41, 0x3E},  // '@'
    {0x7E, 0x11, 0x11, 0x11, 0x7E},  // 'A'
    {0x7F, 0x49, 0x49, 0x49, 0x36},  // 'B'
    {0x3E, 0x41, 0x41, 0x41, 0x22},  // 'C'
    {0x7F, 0x41, 0x41, 0x22, 0x1C},  // 'D'
    {0x7F, 0x49, 0x49, 0x49, 0x41},  // 'E'
    {0x7F, 0x09, 0x09, 0x01, 0x01},  // 'F'
    {0x3E, 0x41, 0x41, 0x51, 0x32},  // 'G'
    {0x7F, 0x08, 0x08, 0x08, 0x7F},  // 'H'
    {0x00, 0x41, 0x7F, 0x41, 0x00},  // 'I'
    {0x20, 0x40, 0x41, 0x3F, 0x01},  // 'J'
    {0x7F, 0x08, 0x14, 0x22, 0x41},  // 'K'
    {0x7F, 0x40, 0x40, 0x40, 0x40},  // 'L'
    {0x7F, 0x02, 0x04, 0x02, 0x7F},  // 'M'
    {0x7F, 0x04, 0x08, 0x10, 0x7F},  // 'N'
    {0x3E, 0x41, 0x41, 0x41, 0x3E},  // 'O'
    {0x7F, 0x09, 0x09, 0x09, 0x06},  // 'P'
    {0x3E, 0x41, 0x51, 0x21, 0x5E},  // 'Q'
    {0x7F, 0x09, 0x19, 0x29, 0x46},  // 'R'
    {0x46, 0x49, 0x49, 0x49, 0x31},  // 'S'
    {0x01, 0x01, 0x7F, 0x01, 0x01},  // 'T'
    {0x3F, 0x40, 0x40, 0x40, 0x3F},  // 'U'
    {0x1F, 0x20, 0x40, 0x20, 0x1F},  // 'V'
    {0x7F, 0x20, 0x18, 0x20, 0x7F},  // 'W'
    {0x63, 0x14, 0x08, 0x14, 0x63},  // 'X'
    {0x03, 0x04, 0x78, 0x04, 0x03},  // 'Y'
    {0x61, 0x51, 0x49, 0x45, 0x43},  // 'Z'
    {0x00, 0x00, 0x7F, 0x41, 0x41},  // '['
    {0x02, 0x04, 0x08, 0x10, 0x20},  // '\\'
    {0x41, 0x41, 0x7F, 0x00, 0x00},  // ']'
    {0x04, 0x02, 0x01, 0x02, 0x04},  // '^'
    {0x40, 0x40, 0x40, 0x40, 0x40},  // '_'
    {0x00, 0x01, 0x02, 0x04, 0x00},  // '`'
    {0x20, 0x54, 0x54, 0x54, 0x78},  // 'a'
    {0x7F, 0x48, 0x44, 0x44, 0x38},  // 'b'
    {0x38, 0x44, 0x44, 0x44, 0x20},  // 'c'
    {0x38, 0x44, 0x44, 0x48, 0x7F},  // 'd'
    {0x38, 0x54, 0x54, 0x54, 0x18},  // 'e'
    {0x08, 0x7E, 0x09, 0x01, 0x02},  // 'f'
    {0x08, 0x14, 0x54, 0x54, 0x3C},  // 'g'
    {0x7F, 0x08, 0x04, 0x04, 0x78},  // 'h'
    {0x00, 0x44, 0x7D, 0x40, 0x00},  // 'i'
    {0x20, 0x40, 0x44, 0x3D, 0x00},  // 'j'
    {0x00, 0x7F, 0x10, 0x28, 0x44},  // 'k'
    {0x00, 0x41, 0x7F, 0x40, 0x00},  // 'l'
    {0x7C, 0x04, 0x18, 0x04, 0x78},  // 'm'
    {0x7C, 0x08, 0x04, 0x04, 0x78},  // 'n'
    {0x38, 0x44, 0x44, 0x44, 0x38},  // 'o'
    {0x7C, 0x14, 0x14, 0x14, 0x08},  // 'p'
    {0x08, 0x14, 0x14, 0x18, 0x7C},  // 'q'
    {0x7C, 0x08, 0x04, 0x04, 0x08},  // 'r'
    {0x48, 0x54, 0x54, 0x54, 0x20},  // 's'
    {0x04, 0x3F, 0x44, 0x40, 0x20},  // 't'
    {0x3C, 0x40, 0x40, 0x20, 0x7C},  // 'u'
    {0x1C, 0x20, 0x40, 0x20, 0x1C},  // 'v'
    {0x3C, 0x40, 0x30, 0x40, 0x3C},  // 'w'
    {0x44, 0x28, 0x10, 0x28, 0x44},  // 'x'
    {0x0C, 0x50, 0x50, 0x50, 0x3C},  // 'y'
    {0x44, 0x64, 0x54, 0x4C, 0x44},  // 'z'
    {0x00, 0x08, 0x36, 0x41, 0x00},  // '{'
    {0x00, 0x00, 0x7F, 0x00, 0x00},  // '|'
    {0x00, 0x41, 0x36, 0x08, 0x00},  // '}'
    {0x02, 0x01, 0x02, 0x04, 0x02},  // '~'
};

// Halves red, green and blue and leaves alpha alone: 0xFF6496C8 (100, 150, 200) becomes 0xFF324B64
// (50, 75, 100).
uint32_t darker(uint32_t argb) {
  uint32_t r = ((argb >> 16) & 0xFF) / 2, g = ((argb >> 8) & 0xFF) / 2, b = (argb & 0xFF) / 2;
  return (argb & 0xFF000000) | (r << 16) | (g << 8) | b;
}

// Black or white, whichever reads better on the fill.
uint32_t labelColor(uint32_t argb) {
  // Green weighs most, as the eye sees it brightest: pure green gives about 150 and a black label,
  // pure red about 76 and a white one. Alpha plays no part.
  double lum = 0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
  return lum > 140 ? 0xFF000000 : 0xFFFFFFFF;
}

// A label's words: split at spaces and where a lower-case letter meets an upper-case
// one ("bucketRope"). Each word knows whether a space stood before it.
struct Word {
  std::string text;
  bool spaceBefore = false;
};

std::vector<Word> wordsOf(const std::string& label) {
  std::vector<Word> words;
  bool space = false;
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (c == ' ') {
      space = true;
      continue;
    }
    // Only a lower-case letter followed by a capital splits, so "HTTPServer" stays one word. The
    // casts matter because isupper and islower are undefined for negative char values.
    bool hump = i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
                std::islower(static_cast<unsigned char>(label[i - 1]));
    // A run of spaces counts as one and leading spaces are dropped: "  a  b" gives "a" with no
    // space before it and "b" with one. A label of spaces alone gives no words.
    if (words.empty() || space || hump) words.push_back({"", space && !words.empty()});
    words.back().text += c;
    space = false;
  }
  return words;
}

// The label in lines of at most perLine characters, broken between words only; empty
// when a word is longer than a line.
std::vector<std::string> wrapLabel(const std::string& label, size_t perLine) {
  std::vector<std::string> lines;
  if (perLine == 0) return lines;
  for (const auto& word : wordsOf(label)) {
    // Returns nothing rather than the lines so far, which tells layoutLabel to try a smaller
    // scale.
    if (word.text.size() > perLine) return {};
    // The joining space counts towards the length. With perLine 8, "big red box" gives "big red"
    // (7) and then "box", as all three would need 11; the space at a break is dropped.
    std::string joined = lines.empty() ? word.text : lines.back() + (word.spaceBefore ? " " : "") + word.text;
    if (!lines.empty() && joined.size() <= perLine)
      lines.back() = joined;
    else
      lines.push_back(word.text);
  }
  return lines;
}

// The last resort for a word wider than the box: cut it anywhere.
std::vector<std::string> cutLabel(const std::string& label, size_t perLine) {
  std::vector<std::string> lines;
  if (perLine == 0) return lines;
  for (size_t i = 0; i < label.size(); i += perLine) lines.push_back(label.substr(i, perLine));
  return lines;
}
}  // namespace

int PixelPainter::textWidth(const std::string& text, int scale) {
  // The last glyph has no gap after it: three characters at scale 2 take (3 * 6 - 1) * 2 = 34
  // pixels.
  return text.empty() ? 0 : (int(text.size()) * 6 - 1) * scale;
}

void PixelPainter::drawText(BitmapData& target, int x, int y, const std::string& text, uint32_t argb,
                            int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Works on bytes, so a character that takes two bytes in UTF-8 shows as two question marks. It
    // also keeps the index into FONT within 0..94.
    if (c < 32 || c > 126) c = '?';
    const uint8_t* cols = FONT[c - 32];
    for (int col = 0; col < 5; ++col)
      for (int row = 0; row < 7; ++row)
        if (cols[col] & (1 << row))
          target.fillRect(x + (int(i) * 6 + col) * scale, y + row * scale, scale, scale, argb);
  }
}

void PixelPainter::drawBorder(BitmapData& t, int k, uint32_t argb) {
  t.fillRect(0, 0, t.width(), k, argb);
  t.fillRect(0, t.height() - k, t.width(), k, argb);
  t.fillRect(0, 0, k, t.height(), argb);
  t.fillRect(t.width() - k, 0, k, t.height(), argb);
}

void PixelPainter::fillCircle(BitmapData& t, double cx, double cy, double r, uint32_t argb) {
  // The bounds are clamped to the bitmap, so a circle may lie partly or wholly outside it. Pixels
  // are tested at their centres: a circle at (2, 2) with radius 1 fills the four pixels with x and
  // y of 1 or 2.
  for (int y = std::max(0, int(cy - r)); y <= std::min(t.height() - 1, int(cy + r)); ++y)
    for (int x = std::max(0, int(cx - r)); x <= std::min(t.width() - 1, int(cx + r)); ++x)
      if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
        t.setPixel32(x, y, argb);
}

uint32_t PixelPainter::colorForName(const std::string& name) {
  uint32_t h = 2166136261u;
  // This is the FNV-1a hash; the unsigned multiplication is meant to wrap. Changing either
  // constant would change the colour of existing names.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Hue from the hash, kept mid-bright and fairly saturated.
  double hue = (h % 360) / 60.0, s = 0.55, v = 0.85;
  // The whole part picks one of six hue sectors and the fraction blends within it. A hash with h %
  // 360 = 90 gives hue 1.5, so i = 1 and f = 0.5, and the colour is (157, 216, 97).
  int i = int(hue);
  double f = hue - i, p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
  double r, g, b;
  switch (i % 6) {
    case 0:
      r = v;
      g = u;
      b = p;
      break;
    case 1:
      r = q;
      g = v;
      b = p;
      break;
    case 2:
      r = p;
      g = v;
      b = u;
      break;
    case 3:
      r = p;
      g = q;
      b = v;
      break;
    case 4:
      r = u;
      g = p;
      b = v;
      break;
    default:
      r = v;
      g = p;
      b = q;
      break;
  }
  return 0xFF000000 | (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
}

BitmapDataPtr PixelPainter::placeholder(int w, int h, uint32_t fill, const std::string& label) {
  return placeholder(w, h, fill, label, 0, h);
}

PixelPainter::LabelLayout PixelPainter::layoutLabel(const std::string& label, int width, int height) {
  // Largest scale at which the label fits, broken between words only; a word too long
  // even for the smallest scale is cut.
  for (int pass = 0; pass < 2; ++pass) {
    // The scales are the inner loop, so whole words at scale 1 win over cut words at scale 4.
    for (int scale = 4; scale >= 1; --scale) {
      // From (6n - 1) * scale <= width, as the last glyph needs no gap. At width 94 and scale 2
      // this gives 96 / 12 = 8 characters, where 94 / 12 would give only 7.
      size_t perLine = size_t(std::max(0, (width + scale) / (6 * scale)));
      auto lines = pass == 0 ? wrapLabel(label, perLine) : cutLabel(label, perLine);
      // Lines are 8 * scale apart without a gap after the last: two lines at scale 3 need 2 * 24 -
      // 3 = 45 pixels. An empty list means this scale failed.
      if (!lines.empty() && int(lines.size()) * 8 * scale - scale <= height) return {scale, lines};
    }
  }
  // Scale 0 with no lines, also the result for an empty label; placeholder then draws no text.
  return {};
}

BitmapDataPtr PixelPainter::placeholder(int w, int h, uint32_t fill, const std::string& label, int bandTop,
                                        int bandHeight) {
  auto bmp = std::make_shared<BitmapData>(std::max(0, w), std::max(0, h), fill);
  if (bmp->empty()) return bmp;
  // Thinner on tiny pictures so that opposite sides do not overlap: a width of 3 allows 1 pixel, a
  // width of 1 none.
  int border = std::min({2, w / 2, h / 2});
  if (border > 0) drawBorder(*bmp, border, darker(fill));
  bandTop = std::clamp(bandTop, border, h);
  // Keeps the band inside the border: with h = 100 and border 2, a band of 0 and 100 becomes 2 and
  // 96. The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  bandHeight = std::clamp(bandHeight, 0, std::max(0, h - border - bandTop));
  auto layout = layoutLabel(label, std::max(0, w - 2 * border - 2), std::max(0, bandHeight - 1));
  const int scale = layout.scale;
  // Centres the block of lines in the band: one line at scale 4 is 28 high, so in a band of 96
  // starting at 2 it is drawn at 2 + 34 = 36.
  int y = bandTop + (bandHeight - (int(layout.lines.size()) * 8 * scale - scale)) / 2;
  for (auto& line : layout.lines) {
    drawText(*bmp, (w - textWidth(line, scale)) / 2, y, line, labelColor(fill), scale);
    y += 8 * scale;
  }
  return bmp;
}

}  // namespace rt
