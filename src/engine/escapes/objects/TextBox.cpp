/*
 * Lays out a text label from a measured text field and three background pieces. The constructor
 * creates the view and the field before calling setText, which needs both. Each later setText
 * repeats the whole layout from left to right, because every position depends on the piece before
 * it.
 */
#include "escapes/objects/TextBox.h"

#include "escapes/objects/TextBoxView.h"

namespace qg {

namespace {

constexpr double TEXT_SIZE = 25;
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;
constexpr double TEXT_TOP = 6;
constexpr double SOURCE_DROP = 20;

rt::TextFieldPtr makeTextField() {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.size = TEXT_SIZE;
  format.color = TEXT_COLOUR;
  field->setDefaultTextFormat(format);
  field->setAutoSize(rt::AutoSize::Left);
  field->setSelectable(false);
  return field;
}

}  // namespace

TextBox::TextBox(const std::string& text) {
  setName("TextBox");
  setMouseEnabled(false);
  setMouseChildren(false);
  _view = std::make_shared<TextBoxView>();
  // Added before the text field so that the text is drawn over the background.
  addChild(_view);
  tf = makeTextField();
  addChild(tf);
  setText(text);
}

TextBox::~TextBox() = default;

void TextBox::setText(const std::string& text) {
  auto& left = *_view->background1;
  auto& middle = *_view->background2;
  auto& right = *_view->background3;
  left.setX(0);
  str = text;
  tf->setText(text);
  // Measured only after the new text is set. A width of 100 makes the middle piece 102 wide, with
  // the text starting 1 pixel inside it.
  const double w = tf->width();
  middle.setWidth(w + 2);
  middle.setX(left.x() + left.width());
  right.setX(middle.x() + middle.width());
  tf->setX(middle.x() + 1);
  tf->setY(TEXT_TOP);
  source = {right.x() + right.width(), right.y() + SOURCE_DROP};
}

void TextBox::prepare(const std::string& text) {
  const auto field = makeTextField();
  field->setText(text);
  field->width();
}

double TextBox::labelWidth() const {
  const auto& right = *_view->background3;
  return right.x() + right.width() - _view->background1->x();
}

}  // namespace qg
