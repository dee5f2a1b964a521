#pragma once
#include <memory>

#include "newCapability/FreeTipScreen.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"
#include "runtime/Timers.h"

namespace qg {

// A notice under the in-room help button (index 1) or the answers button (any other
// index) that takes itself away after six seconds. Its timer owns it: a notice lives
// until its timer has run, so a late timer never reaches a freed notice, and the shell
// need not keep it.
class FreeTip : public PopupController {
 public:
  static constexpr double SHOWN_MS = 6000;

  // The free-tip notice alive now, if any.
  static inline std::weak_ptr<FreeTip> _init;

  static std::shared_ptr<FreeTip> show(PopupHost& host, int index);

  FreeTipScreen& screen() const { return static_cast<FreeTipScreen&>(*_view); }

 private:
  struct Token {};

 public:
  FreeTip(Token, PopupHost& host, int index);

 private:
  void onTimer();

  rt::TimerId timer = 0;
};

}  // namespace qg
