/*
 * Completes the head-up display whose objects the header's initialisers create: the constructor
 * body puts words on four button pictures, then listens to every frame to pulse the tip badge. The
 * shine and counter helpers run earlier, during member initialisation, so they may use only
 * members declared above the one being built.
 */
#include "escapes/objects/OverlayView.h"

#include <cmath>

#include "export/EmbeddedImages.h"
#include "language/PictureWords.h"
#include "runtime/Runtime.h"

namespace qg {

namespace {
constexpr double COUNTER_HEIGHT = 24, COUNTER_TOP = 58, HELP_WORDS_TOP = 43;
}  // namespace

OverlayView::OverlayView(IPackagePtr packageBacking) : Document("OverlayView", std::move(packageBacking)) {
  for (const auto& [button, image, words] : buttonWords()) {
    // The picture's own size gives the area for the words, so they follow the art if it is
    // replaced.
    const auto picture = EmbeddedImages::get(image);
    PictureWords::attach(button, words, 0, 0, picture->width(), picture->height());
  }
  addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { pulseTipBadge(); });
}

std::vector<OverlayView::ButtonWords> OverlayView::buttonWords() const {
  using W = PictureWords::Words;
  // Above the counters (y 58); the help button's below its tip badge.
  return {
      {buttonDiamonds_background, "OverlayDiamondsBackground", W::line("mDiamonds").band(0, COUNTER_TOP)},
      {buttonMenu, "OverlayButtonMenu", W::line("mMenu")},
      {buttonHelp, "OverlayButtonHelp", W::line("mHelp").band(HELP_WORDS_TOP, COUNTER_TOP - HELP_WORDS_TOP)},
      {answers, "OverlayButtonMoreGames", W::line("mAnswers").band(0, COUNTER_TOP)}};
}

// Needs buttonDiamonds_shines to exist already, so that container must stay declared before the
// shines.
ObjectSpec<InteractiveSprite> OverlayView::shine(const char* name, double x, double y) {
  auto shine = sprite(name);
  shine.image("OverlayShine").mask("OverlayShineMask").at(x, y).in(buttonDiamonds_shines);
  return shine;
}

rt::TextFieldPtr OverlayView::counter(rt::DisplayObject& parent, double x, double y, double width,
                                      const std::string& text) {
  auto field = std::make_shared<rt::TextField>();
  field->setBoxSize(width, COUNTER_HEIGHT);
  field->setX(x);
  field->setY(y);
  field->setAutoSize(rt::AutoSize::Center);
  field->setSelectable(false);
  rt::TextFormat format;
  format.font = "Verdana";
  format.size = 16;
  format.color = 0xFFFFFF;
  format.bold = true;
  field->setDefaultTextFormat(format);
  field->setText(text);
  parent.addChild(field);
  return field;
}

// While the player has no tip coins left, the badge beckons.
void OverlayView::pulseTipBadge() {
  const int coins = tipCoins ? tipCoins() : 0;
  const double t = rt::Runtime::get().now() * 0.001;
  // With no coins the alpha swings between 0.5 and 1, since the sine adds at most 0.25 either way
  // to 0.75; otherwise it returns to 1.
  _bitmap556->setAlpha(coins == 0 ? std::sin(t * 5) * 0.25 + 0.75 : 1);
}

}  // namespace qg
