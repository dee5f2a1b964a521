#include "runtime/sdl/TextLayout.h"

#include <SDL_ttf.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/Utf8.h"
#include "runtime/sdl/FontLibrary.h"

namespace rt::sdl {
namespace {
bool isSpace(char32_t cp) {
  return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

bool isHangul(char32_t cp) {
  return FontLibrary::variantOf(cp) == FontLibrary::Variant::Korean;
}

// Small kana and the prolonged sound mark, which Japanese text does not begin a line with.
bool isSmallKana(char32_t cp) {
  static const std::u32string small = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
  return small.find(cp) != std::u32string::npos || (cp >= 0x31F0 && cp <= 0x31FF);
}

// Whether a break the Unicode rules allow after para[i] stands in the language: Korean
// text written with spaces breaks between words only, not between two syllables, and
// Japanese takes the strict rule and breaks before no small kana.
bool keepsBreak(const std::u32string& para, size_t i, const std::string& language) {
  if (i + 1 >= para.size()) return true;
  if (language == "ko") return isSpace(para[i]) || !(isHangul(para[i]) || isHangul(para[i + 1]));
  if (language == "ja") return !isSmallKana(para[i + 1]);
  return true;
}

// The paragraph cut where the line-breaking rules allow a break, each piece keeping
// its trailing spaces.
std::vector<std::u32string> breakUnits(const std::u32string& para, const std::string& language) {
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<std::u32string> units;
  if (para.empty()) return units;
  std::vector<utf32_t> text(para.begin(), para.end());
  std::vector<char> breaks(text.size());
  set_linebreaks_utf32(text.data(), text.size(), language.empty() ? nullptr : language.c_str(),
                       breaks.data());
  std::u32string cur;
  for (size_t i = 0; i < para.size(); ++i) {
    cur.push_back(para[i]);
    bool last = i + 1 == para.size();
    bool allowed = (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) &&
                   keepsBreak(para, i, language);
    if (allowed || last) {
      units.push_back(std::move(cur));
      cur.clear();
    }
  }
  return units;
}

std::u32string trimEnd(std::u32string s) {
  while (!s.empty() && isSpace(s.back())) s.pop_back();
  return s;
}
}  // namespace

TextLayout::TextLayout(const std::string& utf8, const TextFormat& format, double wrapWidth, bool multiline,
                       double scale)
    : _format(format),
      _language(Runtime::get().textLanguage()),
      _pixelSize(std::max(1, int(std::lround(format.size * scale)))) {
  _usable = FontLibrary::get().font(format.font, _pixelSize, format.bold, _language) != nullptr;
  if (!_usable) return;
  std::u32string text = Utf8::decode(utf8);
  if (text.empty()) return;
  int wrap = wrapWidth > 0 ? std::max(1, int(std::floor(wrapWidth * scale))) : 0;
  std::u32string para;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    bool brk = cp == U'\n' || cp == U'\r';
    if (brk && !multiline) {
      cp = U' ';
      brk = false;
    }
    if (!brk) {
      para.push_back(cp);
      continue;
    }
    if (cp == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    layoutParagraph(para, wrap);
    para.clear();
  }
  layoutParagraph(para, wrap);
  for (const auto& l : _lines) {
    _width = std::max(_width, l.width);
    _height += l.height;
  }
}

TTF_Font* TextLayout::fontFor(char32_t cp) const {
  auto it = _fonts.find(cp);
  if (it != _fonts.end()) return it->second;
  TTF_Font* f = FontLibrary::get().fontFor(cp, _format.font, _pixelSize, _format.bold, _language);
  _fonts.emplace(cp, f);
  return f;
}

// The width of one single-font run, shaped once per layout: the search for a break and
// the line made from it measure the same runs.
int TextLayout::runWidth(TTF_Font* font, const std::string& utf8) const {
  auto key = std::make_pair(font, utf8);
  auto known = _runWidths.find(key);
  if (known != _runWidths.end()) return known->second;
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) w = 0;
  _runWidths.emplace(std::move(key), w);
  return w;
}

int TextLayout::measure(const std::u32string& text) const {
  int total = 0;
  size_t i = 0;
  while (i < text.size()) {
    TTF_Font* f = fontFor(text[i]);
    std::string run;
    while (i < text.size() && fontFor(text[i]) == f) Utf8::append(run, text[i++]);
    total += runWidth(f, run);
  }
  return total;
}

// A glyph's advance, unshaped: the estimate a break is first looked for with.
int TextLayout::advance(char32_t cp) const {
  auto known = _advances.find(cp);
  if (known != _advances.end()) return known->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  TTF_Font* f = fontFor(cp);
  if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
  _advances.emplace(cp, adv);
  return adv;
}

TextLayout::Line TextLayout::makeLine(const std::u32string& text) {
  Line line;
  TTF_Font* primary = FontLibrary::get().font(_format.font, _pixelSize, _format.bold, _language);
  line.height = TTF_FontLineSkip(primary);
  line.ascent = TTF_FontAscent(primary);
  size_t i = 0;
  int x = 0;
  while (i < text.size()) {
    Run run;
    run.font = fontFor(text[i]);
    while (i < text.size() && fontFor(text[i]) == run.font) {
      if (text[i] >= 0x20 && !TTF_GlyphIsProvided32(run.font, text[i])) ++_missing;
      Utf8::append(run.utf8, text[i++]);
    }
    run.width = runWidth(run.font, run.utf8);
    run.x = x;
    x += run.width;
    line.height = std::max(line.height, TTF_FontLineSkip(run.font));
    line.ascent = std::max(line.ascent, TTF_FontAscent(run.font));
    line.runs.push_back(std::move(run));
  }
  line.width = x;
  return line;
}

void TextLayout::breakLongUnit(const std::u32string& unit, int wrap, std::u32string& line) {
  for (char32_t cp : unit) {
    std::u32string next = line + cp;
    if (!line.empty() && !isSpace(cp) && measure(trimEnd(next)) > wrap) {
      _lines.push_back(makeLine(trimEnd(line)));
      line.clear();
      if (isSpace(cp)) continue;
    }
    line.push_back(cp);
  }
}

// How many of units[from..] still fit on `line`. The glyphs' advances, summed, guess the
// count; shaping the guess and one unit more confirms it (two measures a line, most
// often), so the breaks are the shaped ones.
size_t TextLayout::unitsThatFit(const std::vector<std::u32string>& units, size_t from,
                                const std::u32string& line, int wrap) const {
  auto fits = [&](size_t count) {
    std::u32string candidate = line;
    for (size_t i = from; i < from + count; ++i) candidate += units[i];
    return measure(trimEnd(candidate)) <= wrap;
  };
  const size_t left = units.size() - from;
  if (left == 0) return 0;
  // Kerning makes a shaped line a little narrower or wider than its advances: the
  // guess is moved by a unit or two at most before the exact search takes over.
  constexpr size_t NEAR = 2;
  size_t count = estimatedFit(units, from, line, wrap);
  if (count > 0 && !fits(count)) {
    for (size_t step = 0; step < NEAR && --count > 0; ++step)
      if (fits(count)) return count;
    return count == 0 ? 0 : searchFit(fits, left);
  }
  for (size_t step = 0; step < NEAR; ++step, ++count)
    if (count == left || !fits(count + 1)) return count;
  return searchFit(fits, left);
}

size_t TextLayout::estimatedFit(const std::vector<std::u32string>& units, size_t from,
                                const std::u32string& line, int wrap) const {
  int width = 0;
  for (char32_t cp : line) width += advance(cp);
  size_t count = 0;
  for (size_t i = from; i < units.size(); ++i, ++count) {
    int spaces = 0, unit = 0;
    for (char32_t cp : units[i]) {
      const int a = advance(cp);
      unit += a;
      spaces = isSpace(cp) ? spaces + a : 0;
    }
    if (width + unit - spaces > wrap) break;
    width += unit;
  }
  return count;
}

// The exact count: a line only grows as units join it, so it is found by doubling and
// halving, each step measuring one candidate.
size_t TextLayout::searchFit(const std::function<bool(size_t)>& fits, size_t left) {
  if (fits(left)) return left;
  size_t good = 0, bad = left;
  for (size_t step = 1; step < bad; step *= 2) {
    if (!fits(step)) {
      bad = step;
      break;
    }
    good = step;
  }
  while (bad - good > 1) {
    const size_t middle = good + (bad - good) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

void TextLayout::layoutParagraph(const std::u32string& para, int wrap) {
  if (wrap <= 0) {
    _lines.push_back(makeLine(para));
    return;
  }
  const std::vector<std::u32string> units = breakUnits(para, _language);
  std::u32string line;
  for (size_t at = 0; at < units.size();) {
    const size_t fitting = unitsThatFit(units, at, line, wrap);
    for (size_t i = at; i < at + fitting; ++i) line += units[i];
    at += fitting;
    if (at == units.size()) break;
    const std::u32string& unit = units[at++];  // the unit that does not fit
    if (!line.empty()) {
      _lines.push_back(makeLine(trimEnd(line)));
      line.clear();
    }
    if (measure(trimEnd(unit)) <= wrap)
      line = unit;
    else
      breakLongUnit(unit, wrap, line);
  }
  _lines.push_back(makeLine(trimEnd(line)));
}

}  // namespace rt::sdl
