#pragma once
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/TextField.h"

namespace qg {

// The game's text renderers for document captions: six bevelled caption styles of
// one look in different sizes, and a plain wrapped style for help texts.
class GameFonts {
 public:
  // Registers "feature_big", "feature", "button_big", "button", "button_small",
  // "button_mini" and "help", in that order.
  static void init();

  // The active language's line when text is the key of one, else text itself.
  static std::string tryToTranslate(const std::string& text);

  // A single-line bevelled caption of that size, shrunk to fit the box and centred in it.
  static rt::TextFieldPtr feature_common(double size, const std::string& text, double width, double height);
  // A wrapped help text filling the box, its lines centred vertically.
  static rt::TextFieldPtr help(const std::string& text, double width, double height);

  static constexpr double SIZE_BUTTON_MINI = 14;
  static constexpr double SIZE_BUTTON_SMALL = 22;
  static constexpr double SIZE_BUTTON = 28;
  static constexpr double SIZE_FEATURE = 28;
  static constexpr double SIZE_FEATURE_BIG = 32;
  static constexpr double SIZE_BUTTON_BIG = 44;
  static constexpr double SIZE_HELP = 30;
};

}  // namespace qg
