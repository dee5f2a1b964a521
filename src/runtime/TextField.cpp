#include "runtime/TextField.h"

#include "runtime/Runtime.h"

namespace rt {
namespace {
constexpr double GUTTER = 2;

std::u32string toUtf32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    char32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else { ++i; continue; }  // stray byte
    if (i + n > s.size()) break;
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string toUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) out.push_back(char(cp));
    else if (cp < 0x800) { out.push_back(char(0xC0 | (cp >> 6))); out.push_back(char(0x80 | (cp & 0x3F))); }
    else if (cp < 0x10000) {
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}
}  // namespace

TextField::TextField() { relayout(); }

void TextField::setText(const std::string& t) {
  text_ = t;
  relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  format_ = f;
  relayout();
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  relayout();
}

void TextField::setBoxSize(double w, double h) {
  boxWidth_ = w;
  boxHeight_ = h;
  relayout();
}

void TextField::insertText(const std::string& utf8) {
  std::u32string current = toUtf32(text_);
  for (char32_t cp : toUtf32(utf8)) {
    if (maxChars_ > 0 && int(current.size()) >= maxChars_) break;
    if (!restrict_.empty() && restrict_.find(cp) == std::u32string::npos) continue;
    if (!multiline_ && (cp == U'\n' || cp == U'\r')) continue;
    current.push_back(cp);
  }
  setText(toUtf8(current));
}

void TextField::backspace() {
  std::u32string current = toUtf32(text_);
  if (current.empty()) return;
  current.pop_back();
  setText(toUtf8(current));
}

void TextField::relayout() {
  double wrap = wordWrap_ && autoSize_ == AutoSize::None ? boxWidth_ - 2 * GUTTER : 0;
  if (wordWrap_ && autoSize_ != AutoSize::None) wrap = boxWidth_ - 2 * GUTTER;
  auto size = Runtime::get().textMeasurer().measure(text_, format_, wrap, multiline_ || wordWrap_);
  textWidth_ = size.width;
  textHeight_ = size.height;
  if (autoSize_ != AutoSize::None) {
    double oldW = boxWidth_;
    if (!wordWrap_) boxWidth_ = textWidth_ + 2 * GUTTER;
    boxHeight_ = textHeight_ + 2 * GUTTER;
    // Centre and right auto-size keep the centre or right edge where it was.
    if (autoSize_ == AutoSize::Center) setX(x() + (oldW - boxWidth_) / 2);
    else if (autoSize_ == AutoSize::Right) setX(x() + (oldW - boxWidth_));
  }
  ++version_;
}

bool TextField::ownShapeContains(Point p) const {
  return p.x >= 0 && p.y >= 0 && p.x < boxWidth_ && p.y < boxHeight_;
}

Rectangle TextField::ownBounds() const { return {0, 0, boxWidth_, boxHeight_}; }

}  // namespace rt
