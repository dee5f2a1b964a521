#pragma once
#include <optional>

#include "newCapability/BoxScree.h"
#include "newCapability/PopupController.h"
#include "newCapability/PopupHost.h"

namespace qg {

// Reveals the first open walkthrough step of the room being played and shows it; with
// no step open, the empty box. It charges nothing: a tip's price is the shell's.
class TipBox : public PopupController {
 public:
  explicit TipBox(PopupHost& host);

  // The step it revealed (from 0), none when no step was open.
  std::optional<unsigned> revealed() const { return _revealed; }
  int room() const { return _room; }
  BoxScree& box() const { return static_cast<BoxScree&>(*_view); }

 private:
  void revealFirstOpenStep(PopupHost& host);

  int _room;
  std::optional<unsigned> _revealed;
};

}  // namespace qg
