#include "newCapability/FreeTip.h"

#include "runtime/Runtime.h"

namespace qg {

FreeTip::FreeTip(Token, PopupHost& host, int index) : PopupController(host.popupLayer()) {
  auto screen = std::make_shared<FreeTipScreen>(host.uiPackage());
  screen->_game_font1->changeEnabledState(index == 1, false);
  screen->_game_font2->changeEnabledState(index != 1, false);
  // A notice: the room beneath goes on taking clicks.
  screen->setMouseEnabled(false);
  screen->setMouseChildren(false);
  _view = screen;
  PopupController::show();
}

std::shared_ptr<FreeTip> FreeTip::show(PopupHost& host, int index) {
  auto tip = std::make_shared<FreeTip>(Token{}, host, index);
  _init = tip;
  tip->timer = rt::Runtime::get().timers().setTimeout(SHOWN_MS, [tip] { tip->onTimer(); });
  return tip;
}

// The view leaves whatever holds it; the shell may have taken it away already.
void FreeTip::onTimer() {
  timer = 0;
  _init.reset();
  if (_view && _view->parent()) _view->removeFromParent();
}

}  // namespace qg
