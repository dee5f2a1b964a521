/*
 * Opens the answer box on the current room's first open step, once the host has revealed it.
 */
#include "newCapability/TipBox.h"

#include "escapes/Game.h"

namespace qg {

TipBox::TipBox(PopupHost& host) : PopupController(host.popupLayer()), _room(Game::currentRoom) {
  auto box = std::make_shared<BoxScree>(host.uiPackage());
  box->_box_left->changeEnabledState(false, false);
  box->_box_right->changeEnabledState(false, false);
  bindButton(box->_close_01, [this] { closePopup(); });
  _view = box;
  revealFirstOpenStep(host);
  fitToScreen();
  show(true);
}

// Steps done by the player or revealed before are passed over.
void TipBox::revealFirstOpenStep(PopupHost& host) {
  const auto& lists = Game::answerAry();
  // Rooms count from 1: room 3 reads lists[2], and a number outside the lists leaves the box
  // without a step.
  if (_room < 1 || _room > int(lists.size())) return;
  const auto& texts = lists[size_t(_room - 1)];
  const auto& states = Game::getCurAnswerState();
  for (unsigned i = 0; i < states.size() && i < texts.size(); ++i) {
    if (states[i] != 0) continue;
    host.revealStep(i);
    // The state is read afresh, as revealStep may have changed it; unless it is now 1, no text is
    // shown and _revealed is left alone.
    if (Game::getCurAnswerState()[i] != 1) return;
    _revealed = i;
    box().setBoxText(texts[i], BoxScree::pictureId(_room, int(i) + 1));
    return;
  }
}

}  // namespace qg
