#pragma once
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/TextField.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace rt::sdl {

// Text broken into lines of single-font runs, in pixels at a scale. The text measurer
// and the text painter share it, so measured sizes match what is drawn. Lines break
// where the Unicode line-breaking rules allow, for the runtime's text language.
class TextLayout {
 public:
  struct Run {
    std::string utf8;
    TTF_Font* font = nullptr;
    int x = 0;  // from the line's left edge
    int width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
    int height = 0;
    int ascent = 0;
  };

  // wrapWidth <= 0: no wrapping (in unscaled units). Without multiline, line feeds
  // read as spaces.
  TextLayout(const std::string& utf8, const TextFormat& format, double wrapWidth, bool multiline,
             double scale = 1);

  bool usable() const { return _usable; }  // false when no font could be opened
  const std::vector<Line>& lines() const { return _lines; }
  int width() const { return _width; }
  int height() const { return _height; }
  // Characters no chosen font has a glyph for.
  int missingGlyphs() const { return _missing; }

 private:
  TTF_Font* fontFor(char32_t cp) const;
  int runWidth(TTF_Font* font, const std::string& utf8) const;
  int measure(const std::u32string& text) const;
  int advance(char32_t cp) const;
  Line makeLine(const std::u32string& text);
  size_t unitsThatFit(const std::vector<std::u32string>& units, size_t from, const std::u32string& line,
                      int wrap) const;
  size_t estimatedFit(const std::vector<std::u32string>& units, size_t from, const std::u32string& line,
                      int wrap) const;
  static size_t searchFit(const std::function<bool(size_t)>& fits, size_t left);
  void layoutParagraph(const std::u32string& para, int wrap);
  void breakLongUnit(const std::u32string& unit, int wrap, std::u32string& line);

  const TextFormat& _format;
  std::string _language;  // the runtime's text language when the layout was made
  int _pixelSize;
  mutable std::unordered_map<char32_t, TTF_Font*> _fonts;  // per character, for this text
  mutable std::unordered_map<char32_t, int> _advances;
  mutable std::map<std::pair<TTF_Font*, std::string>, int> _runWidths;
  bool _usable = false;
  std::vector<Line> _lines;
  int _width = 0, _height = 0, _missing = 0;
};

}  // namespace rt::sdl
