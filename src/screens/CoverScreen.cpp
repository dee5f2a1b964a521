/*
 * Builds the notice line as a white, single-line text field that cannot be selected, adds it to
 * the screen and returns it for further use.
 */
#include "screens/CoverScreen.h"

namespace qg {

rt::TextFieldPtr CoverScreen::noticeLine() {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "";
  format.size = 15;
  format.color = 0xFFFFFF;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setMultiline(false);
  field->setX(150);
  field->setY(670);
  field->setBoxSize(900, 100);  // the platform's default height
  field->setText(NOTICE);
  addChild(field);
  return field;
}

}  // namespace qg
