#pragma once
#include <functional>
#include <vector>

#include "export/Document.h"
#include "language/PictureWords.h"
#include "runtime/TextField.h"

namespace qg {

// The in-room head-up display that the application shell lays over every room: the
// diamonds counter, the menu button, the help button with its tip badge and counter,
// and the answers button with its counter. The skin places the buttons; the shell
// gives them their actions and fills the counters.
class OverlayView : public Document {
 public:
  // The player's tip coins, read every frame by the tip badge (the shell sets it;
  // unset reads 0). The badge pulses while the count is 0.
  static inline std::function<int()> tipCoins;

  explicit OverlayView(IPackagePtr packageBacking = nullptr);

  SpritePtr buttonDiamonds = dummy("buttonDiamonds").interactive();
  SpritePtr buttonDiamonds_background =
      sprite("buttonDiamonds_background").image("OverlayDiamondsBackground").in(buttonDiamonds);
  SpritePtr buttonDiamonds_flyingDiamond = sprite("buttonDiamonds_flyingDiamond")
                                               .image("OverlayFlyingDiamond")
                                               .mask("OverlayFlyingDiamondMask")
                                               .at(380, 119)
                                               .hidden()
                                               .in(buttonDiamonds);
  SpritePtr buttonDiamonds_shines = dummy("buttonDiamonds_shines").at(0, 35).hidden().in(buttonDiamonds);
  SpritePtr buttonDiamonds_shines_shine3 = shine("buttonDiamonds_shines_shine3", 19, 0);
  SpritePtr buttonDiamonds_shines_shine2 = shine("buttonDiamonds_shines_shine2", 1, 7);
  SpritePtr buttonDiamonds_shines_shine1 = shine("buttonDiamonds_shines_shine1", 0, 27);
  SpritePtr buttonDiamonds_target =
      sprite("buttonDiamonds_target").image("OverlayFlyingDiamond").at(16, 43).hidden().in(buttonDiamonds);

  // Made after the listed objects: they count on in the creation order but are not
  // part of allObjects.
  SpritePtr buttonMenu = sprite("buttonMenu").image("OverlayButtonMenu").at(795, 0).interactive().unlisted();
  rt::TextFieldPtr buttonDiamonds_text = counter(*buttonDiamonds, 5, 58, 64, "");
  SpritePtr buttonHelp = sprite("buttonHelp").image("OverlayButtonHelp").interactive().unlisted();
  SpritePtr _bitmap556 = sprite("bitmap556").image("OverlayTipBadge").at(26, 13).in(buttonHelp).unlisted();
  rt::TextFieldPtr buttonHelp_text = counter(*buttonHelp, 21, 58, 36, "0");
  SpritePtr answers = sprite("buttonAnswers").image("OverlayButtonMoreGames").interactive().unlisted();
  rt::TextFieldPtr answers_text = counter(*answers, 21, 58, 36, "0");

  Sprites buttonDiamonds_shines_shineCollection = collection("buttonDiamonds_shines_shineCollection");

 private:
  ObjectSpec<InteractiveSprite> shine(const char* name, double x, double y);
  // The words each button's picture carries, drawn in the player's language.
  struct ButtonWords {
    SpritePtr button;
    const char* image;  // the button's embedded picture
    PictureWords::Words words;
  };
  std::vector<ButtonWords> buttonWords() const;
  // A button's counter: centred white bold text; the format comes before any text.
  static rt::TextFieldPtr counter(rt::DisplayObject& parent, double x, double y, double width,
                                  const std::string& text);
  void pulseTipBadge();
};

}  // namespace qg
