/*
 * Makes placed text fields for captions and registers a renderer for them under each font name. A
 * renderer receives a text and the size of its box; both looks first swap the text for the active
 * language's line, then measure the field and position it, so the fit is judged on the translated
 * words. A renderer holds at most its font size, and the active language is asked anew at each
 * call.
 */
#include "game/GameFonts.h"

#include <algorithm>
#include <memory>

#include "export/ExporterSupport.h"
#include "language/Language.h"
#include "runtime/DisplayTypes.h"

namespace qg {

namespace {

constexpr uint32_t CAPTION_COLOUR = 0xE6A874;

// The distances and blurs are fixed, so a size 14 caption gets the same bevel distance of 5 as a
// size 44 one.
std::vector<rt::Filter> bevelledFilters() {
  rt::GradientBevelFilter bevel;
  bevel.distance = 5;
  bevel.angle = 90;
  bevel.colors = {0xD0AF71, 0xFFFFA2};
  bevel.alphas = {1, 1};
  bevel.ratios = {0, 255};
  bevel.blurX = bevel.blurY = 5;
  bevel.strength = 1;
  bevel.quality = 3;
  bevel.inner = true;
  bevel.knockout = false;

  rt::GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 1;
  glow.blurX = glow.blurY = 1;
  glow.strength = 1;
  glow.quality = 3;
  glow.inner = false;
  glow.knockout = false;

  rt::DropShadowFilter shadow;
  shadow.distance = 3;
  shadow.angle = 90;
  shadow.color = 0x000000;
  shadow.alpha = 1;
  shadow.blurX = shadow.blurY = 5;
  shadow.strength = 1.5;
  shadow.quality = 3;
  return {bevel, glow, shadow};
}

rt::GlowFilter helpGlow() {
  rt::GlowFilter glow;
  glow.color = 0xFFFFFF;
  glow.alpha = 0.5;
  glow.blurX = glow.blurY = 2;
  glow.strength = 2;
  glow.quality = 3;
  return glow;
}

ExporterSupport::TextRenderer bevelled(double size) {
  // The size is captured by value because the renderer is called after this function has returned.
  return [size](const std::string& text, double width, double height) -> rt::DisplayObjectPtr {
    return GameFonts::feature_common(size, text, width, height);
  };
}

}  // namespace

void GameFonts::init() {
  ExporterSupport::registerFont("feature_big", bevelled(SIZE_FEATURE_BIG));
  ExporterSupport::registerFont("feature", bevelled(SIZE_FEATURE));
  ExporterSupport::registerFont("button_big", bevelled(SIZE_BUTTON_BIG));
  ExporterSupport::registerFont("button", bevelled(SIZE_BUTTON));
  ExporterSupport::registerFont("button_small", bevelled(SIZE_BUTTON_SMALL));
  ExporterSupport::registerFont("button_mini", bevelled(SIZE_BUTTON_MINI));
  ExporterSupport::registerFont(
      "help", [](const std::string& text, double width, double height) -> rt::DisplayObjectPtr {
        return help(text, width, height);
      });
}

std::string GameFonts::tryToTranslate(const std::string& text) {
  const auto& language = Language::shared();
  // Until a language is active the text passes unchanged, without a lookup.
  if (language.activeLanguage().empty()) return text;
  return language.lineExists(text) ? language.getText(text) : text;
}

rt::TextFieldPtr GameFonts::feature_common(double size, const std::string& text, double width,
                                           double height) {
  auto field = rt::TextField::label("Arial", size, CAPTION_COLOUR);
  field->setText(tryToTranslate(text));
  field->setAutoSize(rt::AutoSize::Left);
  field->setFilters(bevelledFilters());
  // Too wide a caption shrinks to the box, keeping its proportions.
  const double fieldWidth = field->width();
  // Only the width decides: a 200 wide caption in a 100 wide box gets 0.5, an 80 wide one stays at
  // 1 instead of growing to 1.25. A field of no width skips the division.
  const double factor = fieldWidth > 0 ? std::min(1.0, width / fieldWidth) : 1.0;
  field->setScaleX(field->scaleX() * factor);
  field->setScaleY(field->scaleY() * factor);
  // The size is read again after scaling, so the centring must stay below the two scale calls.
  field->setX(width / 2 - field->width() / 2);
  field->setY(height / 2 - field->height() / 2);
  return field;
}

rt::TextFieldPtr GameFonts::help(const std::string& text, double width, double height) {
  rt::TextFormat format;
  format.font = "Georgia";
  format.size = SIZE_HELP;
  format.color = 0x000000;
  format.align = rt::TextFormat::Align::Center;
  auto field = std::make_shared<rt::TextField>();
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setText(tryToTranslate(text));
  // Width and wrapping are set before textHeight is read, since they decide the number of lines;
  // 120 of text in a box 100 high gives y = -10.
  field->setBoxSize(width, height);
  field->setWordWrap(true);
  field->setFilters({helpGlow()});
  // The block of wrapped lines is centred; the field keeps the box's size.
  field->setY(height / 2 - field->textHeight() / 2);
  return field;
}

}  // namespace qg
