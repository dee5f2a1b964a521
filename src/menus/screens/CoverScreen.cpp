/*
 * The initialiser of `txt` runs this after the document objects are made, so addChild puts the
 * notice above them.
 */
#include "screens/CoverScreen.h"

namespace qg {

rt::TextFieldPtr CoverScreen::noticeLine() {
  auto field = rt::TextField::label("", 15, 0xFFFFFF);
  field->setMultiline(false);
  field->setX(150);
  field->setY(670);
  field->setBoxSize(900, 100);  // the platform's default height
  field->setText(NOTICE);
  addChild(field);
  return field;
}

}  // namespace qg
