/*
 * Runs the advice notice from one repeating timer that swaps its pictures, closes it and then
 * calls the owner back.
 */
#include "newCapability/GameAdvice.h"

#include "runtime/Runtime.h"

namespace qg {

GameAdvice::GameAdvice(PopupHost& host, std::function<void()> onClosed)
    : PopupController(host.popupLayer()), _onClosed(std::move(onClosed)) {
  _view = std::make_shared<GameAdviceScreen>(host.uiPackage());
  fitToScreen();
  show(true);
  timr = rt::Runtime::get().timers().setInterval(TICK_MS, [this] { onTick(); });
}

GameAdvice::~GameAdvice() {
  // The base destructor runs only its own closePopup, so the timer, whose handler holds this, must
  // be stopped here.
  stopTimer();
}

void GameAdvice::stopTimer() {
  if (timr) rt::Runtime::get().timers().clear(timr);
  timr = 0;
}

void GameAdvice::closePopup() {
  stopTimer();
  PopupController::closePopup();
}

void GameAdvice::onTick() {
  if (_view) {
    screen().gameAdvice->changeEnabledState(false, false);
    screen().gameCode->changeEnabledState(true, false);
  }
  // Tick 1 leaves _ticks at 1, below 2, and only swaps the pictures; tick 2 closes.
  if (++_ticks < TICKS) return;
  closePopup();
  // The owner may let this popup go in its callback: not from inside our own timer.
  if (auto next = std::move(_onClosed)) rt::Runtime::get().timers().setTimeout(0, std::move(next));
}

}  // namespace qg
