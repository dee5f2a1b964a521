#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {

class TextField;

// The desktop native side's confirm dialog: a shade over the whole stage that takes
// every click, a box with a title, a question and two buttons. It answers once,
// true for the confirm button, and then takes itself off the stage.
class NativeDialog : public Sprite {
 public:
  struct Texts {
    std::string title, message, confirm, cancel;
  };
  NativeDialog(const Texts& texts, std::function<void(bool confirmed)> onAnswer);

  // Builds the dialog on top of everything on the stage.
  static std::shared_ptr<NativeDialog> show(const Texts& texts, std::function<void(bool)> onAnswer);

  // As a click on a button does.
  void answer(bool confirmed);
  const std::shared_ptr<Sprite>& confirmButton() const { return _confirm; }
  const std::shared_ptr<Sprite>& cancelButton() const { return _cancel; }

  static std::shared_ptr<TextField> label(const std::string& text, double size, double width);

 private:
  std::shared_ptr<Sprite> button(const std::string& text, bool confirmed);
  void layOut(const Texts& texts);

  std::shared_ptr<Sprite> _confirm, _cancel;
  std::function<void(bool)> _onAnswer;
};

}  // namespace rt
