/*
 * Builds a modal box out of sprites and text fields, fits it to the stage and reports one answer.
 * Button clicks and the Enter and Escape keys all end in answer(), which uses up the stored
 * callback; an empty callback therefore marks a dialog that is already answered. show() puts the
 * dialog on the stage before it starts listening for keys.
 */
#include "runtime/NativeDialog.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/TextField.h"

namespace rt {
namespace {
constexpr double BOX_WIDTH = 520, PADDING = 24, BUTTON_WIDTH = 180, BUTTON_HEIGHT = 56, GAP = 18;
}

NativeDialog::NativeDialog(const Texts& texts, std::function<void(bool)> onAnswer)
    : _onAnswer(std::move(onAnswer)) {
  setName("#nativeDialog");
  layOut(texts);
}

NativeDialog::~NativeDialog() {
  stopListening();
}

std::shared_ptr<NativeDialog> NativeDialog::show(const Texts& texts, std::function<void(bool)> onAnswer) {
  auto dialog = DisplayObject::create<NativeDialog>(texts, std::move(onAnswer));
  Runtime::get().stage().addChild(dialog);
  // Kept out of the constructor because it calls shared_from_this(), which needs a shared_ptr to
  // own the dialog already.
  dialog->listenToKeys();
  _current = dialog;
  return dialog;
}

bool NativeDialog::isOpen() {
  auto dialog = _current.lock();
  return dialog && dialog->_onAnswer && dialog->stage();
}

void NativeDialog::listenToKeys() {
  auto stage = Runtime::get().stagePtr();
  _keySource = stage;
  // Held weakly, so neither the stage's listener nor a waiting timer keeps the dialog alive.
  std::weak_ptr<NativeDialog> self = std::static_pointer_cast<NativeDialog>(shared_from_this());
  _keyListener = stage->addEventListener(EventType::KEY_DOWN, [self](Event& e) {
    const int code = static_cast<KeyboardEvent&>(e).keyCode;
    if (code != Key::ENTER && code != Key::ESCAPE) return;
    Runtime::get().timers().setTimeout(0, [self, confirmed = code == Key::ENTER] {
      // A click may have answered before this timer runs; answer() then finds no callback and
      // returns.
      if (auto dialog = self.lock()) dialog->answer(confirmed);
    });
  });
}

void NativeDialog::stopListening() {
  if (auto stage = _keySource.lock()) stage->removeEventListener(_keyListener);
  // Forgetting the stage makes a second call harmless, as when the destructor runs after answer().
  _keySource.reset();
}

std::shared_ptr<TextField> NativeDialog::label(const std::string& text, double size, double width) {
  auto field = DisplayObject::create<TextField>();
  TextFormat format;
  format.font = "Arial";
  format.size = size;
  format.color = 0xFFFFFF;
  format.align = TextFormat::Align::Center;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setBoxSize(width, 0);
  field->setAutoSize(AutoSize::Center);
  field->setText(text);
  return field;
}

void NativeDialog::layOut(const Texts& texts) {
  const Stage& stage = Runtime::get().stage();
  double w = stage.stageWidth(), h = stage.stageHeight();
  // The shade swallows clicks meant for the game beneath.
  graphics().beginFill(0x000000, 0.6);
  graphics().drawRect(0, 0, w, h);
  graphics().endFill();

  auto box = DisplayObject::create<Sprite>();
  auto title = label(texts.title, 30, BOX_WIDTH - 2 * PADDING);
  auto message = label(texts.message, 24, BOX_WIDTH - 2 * PADDING);
  title->setX(PADDING);
  title->setY(PADDING);
  message->setX(PADDING);
  // The title may wrap onto more lines, so everything below it is placed from measured heights.
  message->setY(title->y() + title->height() + GAP);
  _confirm = button(texts.confirm, true);
  _cancel = button(texts.cancel, false);
  double buttonsY = message->y() + message->height() + GAP;
  // The pair is centred with GAP between: confirm spans 71 to 251 and cancel 269 to 449, leaving
  // 71 on either side of the 520 box.
  _confirm->setX(BOX_WIDTH / 2 - GAP / 2 - BUTTON_WIDTH);
  _cancel->setX(BOX_WIDTH / 2 + GAP / 2);
  _confirm->setY(buttonsY);
  _cancel->setY(buttonsY);
  double boxHeight = buttonsY + BUTTON_HEIGHT + PADDING;
  box->graphics().beginFill(0x2B2118, 0.95);
  box->graphics().drawRect(0, 0, BOX_WIDTH, boxHeight);
  box->graphics().endFill();
  for (const auto& part : std::initializer_list<DisplayObjectPtr>{title, message, _confirm, _cancel})
    box->addChild(part);
  // Shrinks the box to leave 10 units on each side but never enlarges it: a stage 410 wide gives
  // at most 390 / 520 = 0.75.
  double scale = std::min({1.0, (w - 20) / BOX_WIDTH, (h - 20) / boxHeight});
  box->setScale(scale);
  box->setX((w - BOX_WIDTH * scale) / 2);
  box->setY((h - boxHeight * scale) / 2);
  addChild(box);
}

std::shared_ptr<Sprite> NativeDialog::button(const std::string& text, bool confirmed) {
  auto button = DisplayObject::create<Sprite>();
  button->setName(confirmed ? "confirm" : "cancel");
  button->graphics().beginFill(confirmed ? 0x8A5A2B : 0x4A4038);
  button->graphics().drawRect(0, 0, BUTTON_WIDTH, BUTTON_HEIGHT);
  button->graphics().endFill();
  auto caption = label(text, 24, BUTTON_WIDTH);
  caption->setY((BUTTON_HEIGHT - caption->height()) / 2);
  button->addChild(caption);
  button->setMouseChildren(false);
  button->setButtonMode(true);
  // A shared pointer to the dialog here would form a cycle, since the dialog owns the button that
  // holds this listener.
  button->addEventListener(EventType::MOUSE_UP, [this, confirmed](Event&) { answer(confirmed); });
  return button;
}

void NativeDialog::answer(bool confirmed) {
  auto onAnswer = std::move(_onAnswer);
  // A moved-from std::function has no specified content, so it is emptied explicitly; a repeated
  // answer then stops at the next line.
  _onAnswer = nullptr;
  if (!onAnswer) return;
  stopListening();
  // Off the stage first, so an answer that exits or asks again finds no old dialog.
  auto keep = shared_from_this();
  // Leaving the parent may drop the last outside reference, so `keep` holds the dialog until this
  // call ends.
  removeFromParent();
  onAnswer(confirmed);
}

}  // namespace rt
