#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/BitmapData.h"

namespace qg {

// The shapes a placeholder picture draws to carry what the real art would: a clue's
// symbols, a dial's state, a pipe's openings. Coordinates are the picture's pixels;
// shapes are cut at its edges. Colours are ARGB.
class ArtPen {
 public:
  // The symbols dials and clues share, so a clue shows what the pieces show.
  enum class Symbol { Circle, Triangle, Square, Diamond, Star, Cross, Plus, Heart, Moon, Hexagon };
  // Sides of a pipe or connection piece, as a mask.
  static constexpr int NORTH = 1, EAST = 2, SOUTH = 4, WEST = 8;

  static constexpr uint32_t INK = 0xFF1E1E24, PAPER = 0xFFF2EAD6, RED = 0xFFD03A2F, GREEN = 0xFF3C9A48,
                            BLUE = 0xFF2F62C8, GOLD = 0xFFE0B030, WHITE = 0xFFFFFFFF, GREY = 0xFF8A8A8A;

  explicit ArtPen(rt::BitmapData& picture) : _picture(picture) {}

  int width() const { return _picture.width(); }
  int height() const { return _picture.height(); }

  void fill(uint32_t argb);
  void rect(double x, double y, double w, double h, uint32_t argb);
  void frame(double x, double y, double w, double h, double thickness, uint32_t argb);
  void line(double x0, double y0, double x1, double y1, double thickness, uint32_t argb);
  void arrow(double x0, double y0, double x1, double y1, double thickness, uint32_t argb);
  void disc(double cx, double cy, double r, uint32_t argb);
  void ring(double cx, double cy, double r, double thickness, uint32_t argb);
  // Filled, even-odd.
  void polygon(const std::vector<std::pair<double, double>>& points, uint32_t argb);
  // A symbol filling a size x size square centred on (cx, cy).
  void symbol(Symbol symbol, double cx, double cy, double size, uint32_t argb);
  // Pipes from the centre of the box to each side in the mask, `bore` wide.
  void pipes(int sides, double x, double y, double w, double h, double bore, uint32_t argb);
  // Text in the built-in pixel font (ASCII), its top-left at (x, y).
  void text(double x, double y, const std::string& text, uint32_t argb, int scale);
  // Text centred on (cx, cy), as large as fits maxWidth x maxHeight (scale 1 to 16).
  void centredText(double cx, double cy, const std::string& text, uint32_t argb, double maxWidth,
                   double maxHeight);
  // The source's pixels from (sx, sy) onto this picture's top-left corner, as many as fit.
  void copyFrom(const rt::BitmapData& source, int sx, int sy);

  static int largestScale(const std::string& text, double maxWidth, double maxHeight);

  // A framed face of w x h with the symbol in its middle, 70 % of its shorter side: a
  // dial's state, and the same symbol where a clue shows it.
  struct Box {
    double x, y, w, h;
  };
  void symbolTile(Symbol shown, double x, double y, double w, double h, uint32_t face, uint32_t edge);
  // The same with a text (a digit, a number) in its middle, as large as fits 70 % of it.
  void textTile(const std::string& shown, double x, double y, double w, double h, uint32_t face,
                uint32_t edge);
  // Every pixel transparent, for a piece drawn over what lies below it.
  void clear();
  // The marker over a selected piece: a frame that leaves the piece in sight.
  static void selectionMarker(rt::BitmapData& picture);
  // The whole source onto this picture with its top-left at (x, y), cut at the edges:
  // a clue shows a piece's own face.
  void paste(const rt::BitmapData& source, int x, int y);

 private:
  void blend(int x, int y, uint32_t argb);
  rt::BitmapData& _picture;
};

}  // namespace qg
