#pragma once
#include <string>

#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "util/Callbacks.h"

namespace qg {

// The companion's dialogue box "#actor": one line at a time, with a continue cue while
// the line waits for a tap. A tap that completes a waiting line raises "actorClicked".
class Actor : public rt::Sprite {
 public:
  Actor();

  const std::string& line() const;
  void setLine(const std::string& text);
  bool tapToContinue() const;
  void setTapToContinue(bool value);
  void deliverLine(const std::string& line, bool tapToContinue, Action onComplete = nullptr);
  // A mouse-up on the background, as a tap would send (replay).
  void simulateClick();

  const rt::SpriteNodePtr& background() const { return _background; }
  const rt::SpriteNodePtr& portrait() const { return _portrait; }
  const rt::TextFieldPtr& dialogText() const { return _dialogText; }
  const rt::TextFieldPtr& dialogContinue() const { return _dialogContinue; }

 private:
  rt::SpriteNodePtr _background;
  rt::SpriteNodePtr _portrait;
  rt::TextFieldPtr _dialogText;
  rt::TextFieldPtr _dialogContinue;
};

}  // namespace qg
