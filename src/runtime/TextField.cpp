/*
 * Keeps a text field's measured size and box in step with its text and settings. Setters that
 * affect layout store their value and call relayout, which measures again, adjusts an auto-sized
 * box and raises the version. Typed input is filtered first and then takes the same path through
 * setText.
 */
#include "runtime/TextField.h"

#include "runtime/Runtime.h"
#include "runtime/Utf8.h"

namespace rt {
namespace {
constexpr double GUTTER = 2;

}  // namespace

TextField::TextField() {
  relayout();
}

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

// Appends at the end, counting code points rather than bytes. With a limit of 5 and "abc" held,
// inserting "xyz" gives "abcxy". Characters the filter refuses are skipped and use up none of the
// limit.
void TextField::insertText(const std::string& utf8) {
  std::u32string current = Utf8::decode(text_);
  for (char32_t cp : Utf8::decode(utf8)) {
    if (maxChars_ > 0 && int(current.size()) >= maxChars_) break;
    if (!restrict_.empty() && restrict_.find(cp) == std::u32string::npos) continue;
    if (!multiline_ && (cp == U'\n' || cp == U'\r')) continue;
    current.push_back(cp);
  }
  setText(Utf8::encode(current));
}

void TextField::backspace() {
  std::u32string current = Utf8::decode(text_);
  if (current.empty()) return;
  // Decoding first removes a whole code point, never part of a UTF-8 sequence.
  current.pop_back();
  setText(Utf8::encode(current));
}

void TextField::relayout() {
  double wrap = wordWrap_ && autoSize_ == AutoSize::None ? boxWidth_ - 2 * GUTTER : 0;
  // Wrapping text uses the box width less both gutters, so 100 gives 96; without word wrap the
  // value stays 0.
  if (wordWrap_ && autoSize_ != AutoSize::None) wrap = boxWidth_ - 2 * GUTTER;
  auto size = Runtime::get().textMeasurer().measure(text_, format_, wrap, multiline_ || wordWrap_);
  textWidth_ = size.width;
  textHeight_ = size.height;
  if (autoSize_ != AutoSize::None) {
    double oldW = boxWidth_;
    // With word wrap the width is an input to the measuring, so only the height follows the text.
    if (!wordWrap_) boxWidth_ = textWidth_ + 2 * GUTTER;
    boxHeight_ = textHeight_ + 2 * GUTTER;
    // Centre and right auto-size keep the centre or right edge where it was.
    if (autoSize_ == AutoSize::Center)
      setX(x() + (oldW - boxWidth_) / 2);
    else if (autoSize_ == AutoSize::Right)
      setX(x() + (oldW - boxWidth_));
  }
  ++version_;
}

bool TextField::ownShapeContains(Point p) const {
  // The right and bottom edges are outside, so a box 100 wide is hit at 99.9 but not at 100.
  return p.x >= 0 && p.y >= 0 && p.x < boxWidth_ && p.y < boxHeight_;
}

Rectangle TextField::ownBounds() const {
  return {0, 0, boxWidth_, boxHeight_};
}

}  // namespace rt
