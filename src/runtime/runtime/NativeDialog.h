#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/Sprite.h"

namespace rt {

class Stage;
class TextField;

// The desktop native side's confirm dialog: a shade over the whole stage that takes
// every click, a box with a title, a question and two buttons. It answers once, true
// for the confirm button or Enter, false for the cancel button or Escape, and then
// takes itself off the stage. While it is open its keys are its own: a key's answer
// comes on the next turn, so that no other listener of the same key press finds the
// dialog gone and takes the key for itself.
class NativeDialog : public Sprite {
 public:
  struct Texts {
    std::string title, message, confirm, cancel;
  };
  NativeDialog(const Texts& texts, std::function<void(bool confirmed)> onAnswer);
  ~NativeDialog() override;

  // Builds the dialog on top of everything on the stage.
  static std::shared_ptr<NativeDialog> show(const Texts& texts, std::function<void(bool)> onAnswer);

  // Whether a dialog is on the stage waiting for its answer.
  static bool isOpen();

  // As a click on a button does.
  void answer(bool confirmed);
  const std::shared_ptr<Sprite>& confirmButton() const { return _confirm; }
  const std::shared_ptr<Sprite>& cancelButton() const { return _cancel; }

  static std::shared_ptr<TextField> label(const std::string& text, double size, double width);

 private:
  std::shared_ptr<Sprite> button(const std::string& text, bool confirmed);
  void layOut(const Texts& texts);
  void listenToKeys();
  void stopListening();

  std::shared_ptr<Sprite> _confirm, _cancel;
  std::function<void(bool)> _onAnswer;
  std::weak_ptr<Stage> _keySource;
  uint64_t _keyListener = 0;
  static inline std::weak_ptr<NativeDialog> _current;
};

}  // namespace rt
