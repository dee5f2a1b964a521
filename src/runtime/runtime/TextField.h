#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/DisplayObject.h"

namespace rt {

struct TextFormat {
  std::string font = "Times New Roman";
  double size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  enum class Align { Left, Center, Right } align = Align::Left;
};

enum class AutoSize { None, Left, Center, Right };

// A text field model. Its size is either the fixed box or, with auto-size, the
// measured text plus a 2-pixel gutter on every side. Measuring goes through the
// runtime's text-measuring service, so headless layout matches the window.
class TextField : public DisplayObject {
 public:
  TextField();
  // A field that shows its text in one format and takes no selection, as labels do.
  static std::shared_ptr<TextField> label(std::string font, double size, uint32_t color);

  const std::string& text() const { return _text; }
  void setText(const std::string& t);

  const TextFormat& defaultTextFormat() const { return _format; }
  void setDefaultTextFormat(const TextFormat& f);
  // Applies a format to the text already held (same effect in this model).
  void setTextFormat(const TextFormat& f) { setDefaultTextFormat(f); }

  AutoSize autoSize() const { return _autoSize; }
  void setAutoSize(AutoSize a);
  bool multiline() const { return _multiline; }
  void setMultiline(bool v) {
    _multiline = v;
    relayout();
  }
  bool wordWrap() const { return _wordWrap; }
  void setWordWrap(bool v) {
    _wordWrap = v;
    relayout();
  }
  bool selectable() const { return _selectable; }
  void setSelectable(bool v) { _selectable = v; }
  bool border() const { return _border; }
  void setBorder(bool v) { _border = v; }
  uint32_t borderColor() const { return _borderColor; }
  void setBorderColor(uint32_t c) { _borderColor = c; }

  // Input fields.
  bool isInput() const { return _input; }
  void setInput(bool v) { _input = v; }
  int maxChars() const { return _maxChars; }  // 0 = no limit
  void setMaxChars(int n) { _maxChars = n; }
  // Characters allowed in typed or pasted text; empty = any.
  const std::u32string& restrict() const { return _restrict; }
  void setRestrict(std::u32string chars) { _restrict = std::move(chars); }
  // Typed or pasted text goes through the filter and the length limit.
  void insertText(const std::string& utf8);
  void backspace();

  // The box (fixed, or from auto-size).
  double boxWidth() const { return _boxWidth; }
  double boxHeight() const { return _boxHeight; }
  void setBoxSize(double w, double h);
  // Measured size of the text itself. A field of a fixed box is measured when this is
  // first asked for: most never are (the painter lays out what it draws), and setting
  // up a field changes its text, format and box one after the other.
  double textWidth() const {
    measureIfStale();
    return _textWidth;
  }
  double textHeight() const {
    measureIfStale();
    return _textHeight;
  }

  bool ownShapeContains(Point local) const override;
  Rectangle ownBounds() const override;

  // Renderers use this to notice changes.
  uint64_t version() const { return _version; }

 private:
  void relayout();
  void measure() const;
  void measureIfStale() const {
    if (_stale) measure();
  }

  std::string _text;
  TextFormat _format;
  AutoSize _autoSize = AutoSize::None;
  bool _multiline = false, _wordWrap = false, _selectable = true, _border = false, _input = false;
  uint32_t _borderColor = 0x000000;
  int _maxChars = 0;
  std::u32string _restrict;
  double _boxWidth = 100, _boxHeight = 100;
  mutable double _textWidth = 0, _textHeight = 0;
  mutable bool _stale = false;  // the text's size is not measured yet
  uint64_t _version = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
