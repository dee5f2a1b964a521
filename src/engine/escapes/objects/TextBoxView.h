#pragma once
#include "export/Document.h"

namespace qg {

// The item-name box's background: a left end, a middle piece that the box stretches
// to its text, and a right end. Drawn by the program, so it needs no package.
class TextBoxView : public Document {
 public:
  explicit TextBoxView(IPackagePtr packageBacking = nullptr);

  SpritePtr background1 = sprite("background1").image("TextBoxBackground1");
  SpritePtr background2 = sprite("background2").image("TextBoxBackground2");
  SpritePtr background3 = sprite("background3").image("TextBoxBackground3");
};

}  // namespace qg
