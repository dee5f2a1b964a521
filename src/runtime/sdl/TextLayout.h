#pragma once
#include <string>
#include <unordered_map>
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

  bool usable() const { return usable_; }  // false when no font could be opened
  const std::vector<Line>& lines() const { return lines_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Characters no chosen font has a glyph for.
  int missingGlyphs() const { return missing_; }

 private:
  TTF_Font* fontFor(char32_t cp) const;
  int measure(const std::u32string& text) const;
  Line makeLine(const std::u32string& text);
  void layoutParagraph(const std::u32string& para, int wrap);
  void breakLongUnit(const std::u32string& unit, int wrap, std::u32string& line);

  const TextFormat& format_;
  std::string language_;  // the runtime's text language when the layout was made
  int pixelSize_;
  mutable std::unordered_map<char32_t, TTF_Font*> fonts_;  // per character, for this text
  bool usable_ = false;
  std::vector<Line> lines_;
  int width_ = 0, height_ = 0, missing_ = 0;
};

}  // namespace rt::sdl
