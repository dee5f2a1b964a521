#pragma once
#include <functional>

#include "newCapability/GameAdviceScreen.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"
#include "runtime/Timers.h"

namespace qg {

// The advice notice: its first picture for a second, its second for another, then it
// closes. onClosed runs on the turn after it closed by itself.
class GameAdvice : public PopupController {
 public:
  static constexpr double TICK_MS = 1000;
  static constexpr int TICKS = 2;

  explicit GameAdvice(PopupHost& host, std::function<void()> onClosed = nullptr);
  ~GameAdvice() override;
  // Closing early stops the timer: nothing follows.
  void closePopup() override;

  GameAdviceScreen& screen() const { return static_cast<GameAdviceScreen&>(*_view); }

 private:
  void onTick();
  void stopTimer();

  rt::TimerId timr = 0;
  int _ticks = 0;
  std::function<void()> _onClosed;
};

}  // namespace qg
