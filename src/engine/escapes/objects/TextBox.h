#pragma once
#include <memory>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace qg {

class TextBoxView;

// A one-line label on a three-piece background whose middle piece stretches to the
// text. Clicks pass through it to whatever lies beneath.
class TextBox : public rt::Sprite {
 public:
  explicit TextBox(const std::string& text = "");
  ~TextBox() override;

  // Shows the text and lays the background out around it again.
  void setText(const std::string& text);

  const std::shared_ptr<TextBoxView>& view() const { return _view; }
  // Measures a text as a box would show it, so that showing it later measures nothing:
  // the first measure of a script loads its glyphs.
  static void prepare(const std::string& text);
  // From the left edge of the left piece to the right edge of the right piece.
  double labelWidth() const;

  rt::TextFieldPtr tf;
  // The text last set.
  std::string str;
  // Where a pointer from the box would start: the right piece's right edge, 20 down.
  rt::Point source;

 private:
  std::shared_ptr<TextBoxView> _view;
};

}  // namespace qg
