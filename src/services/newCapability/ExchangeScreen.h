#pragma once
#include "export/Document.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"

namespace qg {

// The voucher popup's screen: the panel with the code entry, the send and close
// buttons, and two panels that start hidden, the refusal and the success with the
// number of coins. Each panel's invisible shade makes the whole screen its button.
class ExchangeScreen : public Document {
 public:
  static constexpr int CODE_MAX_CHARS = 10;
  // The prompt's box: across the panel, between its top and the code entry.
  static constexpr double PROMPT_X = 296, PROMPT_Y = 205, PROMPT_WIDTH = 540, PROMPT_HEIGHT = 60;

  explicit ExchangeScreen(IPackagePtr package = nullptr) : Document("ExchangeScreen", std::move(package)) {
    _Exchange_close->setHitArea(close_area);
  }

  SpritePtr background = picture("background").asset("_UniversalBackground").size(1036, 720);
  SpritePtr _Exchange1 = picture("_Exchange1").at(276, 161).size(580, 360);
  SpritePtr _Exchange5 = dummy("_Exchange5").at(475, 415).interactive();
  SpritePtr _Exchange5_bg = picture("_Exchange5_bg").asset("_Exchange5").size(230, 90).in(_Exchange5);
  SpritePtr _Exchange_close = dummy("_Exchange_close").at(828, 280).interactive();
  SpritePtr close_area = area("close_area").size(55, 55).hidden().interactive().in(_Exchange_close);
  // Not a document object: above the entry panel, below the two message panels.
  rt::TextFieldPtr inputTxt = codeEntry();
  // Not a document object either: the box of the line above the entry (what to type, or
  // that the code is being checked), which the popup fills in the player's language.
  std::shared_ptr<rt::Sprite> prompt = promptBox();
  SpritePtr message = dummy("message").hidden().interactive();
  SpritePtr message_bg = picture("message_bg").asset("_ShadeBackground").size(1036, 720).alpha(0).in(message);
  SpritePtr message1 = picture("message1").asset("_Exchange2").at(264, 243).size(508, 234).in(message);
  SpritePtr message2 = picture("message2").asset("_Exchange3").at(274, 60).size(180, 60).in(message1);
  SpritePtr finish = dummy("finish").hidden().interactive();
  SpritePtr finish_bg = picture("finish_bg").asset("_ShadeBackground").size(1036, 720).alpha(0).in(finish);
  SpritePtr finish1 = picture("finish1").asset("_Exchange2").at(264, 243).size(508, 234).in(finish);
  SpritePtr finish2 = picture("finish2").asset("_Exchange4").at(278, 65).size(120, 50).in(finish1);
  rt::TextFieldPtr numTxt = coinCount();

 private:
  rt::TextFieldPtr codeEntry();
  std::shared_ptr<rt::Sprite> promptBox();
  rt::TextFieldPtr coinCount();
};

}  // namespace qg
