/*
 * Keeps a text field's box in step with its text. The setters here store their value and call
 * relayout(), which measures at once when auto-size needs the result and otherwise only marks the
 * measurement stale. Sizes come from whichever text measurer the Runtime holds at that moment.
 * Typed edits go through setText(), while hit tests and bounds read the box alone.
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

std::shared_ptr<TextField> TextField::label(std::string font, double size, uint32_t color) {
  auto field = DisplayObject::create<TextField>();
  TextFormat format;
  format.font = std::move(font);
  format.size = size;
  format.color = color;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  return field;
}

void TextField::setText(const std::string& t) {
  _text = t;
  relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  _format = f;
  relayout();
}

void TextField::setAutoSize(AutoSize a) {
  _autoSize = a;
  relayout();
}

void TextField::setBoxSize(double w, double h) {
  _boxWidth = w;
  _boxHeight = h;
  relayout();
}

void TextField::insertText(const std::string& utf8) {
  // Worked on as code points, so that the limit counts characters, not bytes. With a limit of 3,
  // inserting "cde" into "ab" gives "abc". A character refused below is skipped without using up
  // the limit.
  std::u32string current = Utf8::decode(_text);
  for (char32_t cp : Utf8::decode(utf8)) {
    if (_maxChars > 0 && int(current.size()) >= _maxChars) break;
    if (!_restrict.empty() && _restrict.find(cp) == std::u32string::npos) continue;
    if (!_multiline && (cp == U'\n' || cp == U'\r')) continue;
    current.push_back(cp);
  }
  setText(Utf8::encode(current));
}

void TextField::backspace() {
  std::u32string current = Utf8::decode(_text);
  if (current.empty()) return;
  // Takes off a whole code point; removing one byte could leave broken UTF-8.
  current.pop_back();
  setText(Utf8::encode(current));
}

void TextField::relayout() {
  ++_version;
  shapeChanged();
  if (_autoSize == AutoSize::None) {
    _stale = true;  // the box does not depend on the text
    return;
  }
  // Read before the box changes, as the shift below needs it: shrinking from 100 to 60 moves a
  // centred field by 20 and a right-aligned one by 40.
  double oldW = _boxWidth;
  measure();
  // With word wrap the width is the caller's and only the height follows the text.
  if (!_wordWrap) _boxWidth = _textWidth + 2 * GUTTER;
  _boxHeight = _textHeight + 2 * GUTTER;
  // Centre and right auto-size keep the centre or right edge where it was.
  if (_autoSize == AutoSize::Center)
    setX(x() + (oldW - _boxWidth) / 2);
  else if (_autoSize == AutoSize::Right)
    setX(x() + (oldW - _boxWidth));
}

void TextField::measure() const {
  // The gutter is taken off both sides, so a box 100 wide wraps at 96; 0 asks for no wrapping.
  const double wrap = _wordWrap ? _boxWidth - 2 * GUTTER : 0;
  auto size = Runtime::get().textMeasurer().measure(_text, _format, wrap, _multiline || _wordWrap);
  _textWidth = size.width;
  _textHeight = size.height;
  _stale = false;
}

bool TextField::ownShapeContains(Point p) const {
  // The right and bottom edges are outside, so an empty box contains no point.
  return p.x >= 0 && p.y >= 0 && p.x < _boxWidth && p.y < _boxHeight;
}

Rectangle TextField::ownBounds() const {
  return {0, 0, _boxWidth, _boxHeight};
}

}  // namespace rt
