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

  const std::string& text() const { return text_; }
  void setText(const std::string& t);

  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& f);
  // Applies a format to the text already held (same effect in this model).
  void setTextFormat(const TextFormat& f) { setDefaultTextFormat(f); }

  AutoSize autoSize() const { return autoSize_; }
  void setAutoSize(AutoSize a);
  bool multiline() const { return multiline_; }
  void setMultiline(bool v) {
    multiline_ = v;
    relayout();
  }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) {
    wordWrap_ = v;
    relayout();
  }
  bool selectable() const { return selectable_; }
  void setSelectable(bool v) { selectable_ = v; }
  bool border() const { return border_; }
  void setBorder(bool v) { border_ = v; }
  uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(uint32_t c) { borderColor_ = c; }

  // Input fields.
  bool isInput() const { return input_; }
  void setInput(bool v) { input_ = v; }
  int maxChars() const { return maxChars_; }  // 0 = no limit
  void setMaxChars(int n) { maxChars_ = n; }
  // Characters allowed in typed or pasted text; empty = any.
  const std::u32string& restrict() const { return restrict_; }
  void setRestrict(std::u32string chars) { restrict_ = std::move(chars); }
  // Typed or pasted text goes through the filter and the length limit.
  void insertText(const std::string& utf8);
  void backspace();

  // The box (fixed, or from auto-size).
  double boxWidth() const { return boxWidth_; }
  double boxHeight() const { return boxHeight_; }
  void setBoxSize(double w, double h);
  // Measured size of the text itself.
  double textWidth() const { return textWidth_; }
  double textHeight() const { return textHeight_; }

  bool ownShapeContains(Point local) const override;
  Rectangle ownBounds() const override;

  // Renderers use this to notice changes.
  uint64_t version() const { return version_; }

 private:
  void relayout();

  std::string text_;
  TextFormat format_;
  AutoSize autoSize_ = AutoSize::None;
  bool multiline_ = false, wordWrap_ = false, selectable_ = true, border_ = false, input_ = false;
  uint32_t borderColor_ = 0x000000;
  int maxChars_ = 0;
  std::u32string restrict_;
  double boxWidth_ = 100, boxHeight_ = 100, textWidth_ = 0, textHeight_ = 0;
  uint64_t version_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
