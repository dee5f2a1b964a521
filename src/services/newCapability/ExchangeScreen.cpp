/*
 * Builds the voucher screen's code field, prompt box and coin number, which are made by hand. Each
 * builder runs as a member's initialiser, so that member's place in the class decides its depth
 * and which other members it may use.
 */
#include "newCapability/ExchangeScreen.h"

namespace qg {

rt::TextFieldPtr ExchangeScreen::codeEntry() {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "";
  format.size = 40;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setInput(true);
  // Longer than the six characters Exchange::send accepts: a code of seven is refused there, not
  // cut short here.
  field->setMaxChars(CODE_MAX_CHARS);
  field->setRestrict(U"0123456789abcdefghijklmnopqrstuvwxyz");
  // The placeholder panel draws no box to type in: the field shows its own edge.
  field->setBorder(true);
  field->setBorderColor(0xFFFFFF);
  field->setBoxSize(252, 55);
  field->setX(465);
  field->setY(277);
  field->setName("inputTxt");
  addChild(field);
  return field;
}

std::shared_ptr<rt::Sprite> ExchangeScreen::promptBox() {
  auto box = std::make_shared<rt::Sprite>();
  box->setMouseEnabled(false);
  box->setMouseChildren(false);
  box->setX(PROMPT_X);
  box->setY(PROMPT_Y);
  box->setName("prompt");
  addChild(box);
  return box;
}

rt::TextFieldPtr ExchangeScreen::coinCount() {
  auto field = rt::TextField::label("", 30, 0xFF0000);
  field->setMouseEnabled(false);
  field->setBoxSize(40, 38);
  field->setAutoSize(rt::AutoSize::Center);
  field->setX(400);
  field->setY(62);
  field->setName("numTxt");
  // Needs finish1 declared before numTxt; as its child, the number shows and hides with the finish
  // panel.
  finish1->addChild(field);
  return field;
}

}  // namespace qg
