/*
 * Builds the dialogue box and runs the wait for a tap. A delivered line replaces the text at once,
 * then either completes immediately or leaves a listener on the background that completes it at
 * the next mouse-up. Real taps and simulated ones reach the same listeners, so replay follows the
 * same path.
 */
#include "escapes/Actor.h"

#include <memory>

#include "escapes/events/ActorEvent.h"
#include "runtime/Event.h"
#include "util/Utility.h"

namespace qg {

Actor::Actor()
    : _background(std::make_shared<rt::Sprite>()),
      _portrait(std::make_shared<rt::Sprite>()),
      _dialogText(std::make_shared<rt::TextField>()),
      _dialogContinue(std::make_shared<rt::TextField>()) {
  setName("#actor");
  // The box itself ignores the mouse; only its background takes taps.
  setMouseEnabled(false);

  _background->setName("background");
  _background->setMouseChildren(false);
  _background->setButtonMode(true);
  _background->setUseHandCursor(true);
  _dialogText->setName("dialogText");
  _dialogContinue->setName("dialogContinue");
  // Hidden until a line that waits for a tap is delivered.
  _dialogContinue->setVisible(false);
  _background->addChild(_dialogText);
  _background->addChild(_dialogContinue);

  _portrait->setName("portrait");
  _portrait->setMouseEnabled(false);
  _portrait->setMouseChildren(false);

  addChild(_background);
  addChild(_portrait);
}

const std::string& Actor::line() const {
  return _dialogText->text();
}

void Actor::setLine(const std::string& text) {
  _dialogText->setText(text);
}

bool Actor::tapToContinue() const {
  return _dialogContinue->visible();
}

void Actor::setTapToContinue(bool value) {
  _dialogContinue->setVisible(value);
}

void Actor::deliverLine(const std::string& line, bool tapToContinue, Action onComplete) {
  setTapToContinue(tapToContinue);
  setVisible(true);
  setLine(line);
  // Without a tap to wait for, the callback runs before this method returns, and no event is
  // raised.
  if (!tapToContinue) {
    Utility::execute(onComplete);
    return;
  }
  // Each waiting line keeps its own listener: a second line delivered before the tap
  // shares the same tap, and both complete in delivery order.
  auto id = std::make_shared<rt::ListenerId>(0);
  // Held weakly because the actor owns the background, which stores the listener; a strong pointer
  // would form a cycle and keep the actor alive.
  std::weak_ptr<rt::DisplayObject> self = weak_from_this();
  *id = _background->addEventListener(rt::EventType::MOUSE_UP, [self, id, onComplete](rt::Event&) {
    auto actor = std::static_pointer_cast<Actor>(self.lock());
    if (!actor) return;
    ActorEvent clicked(ActorEvent::ACTOR_CLICKED);
    actor->dispatchEvent(clicked);
    // The listener serves one tap only. It goes before the callback runs, so a callback that
    // delivers another line adds a fresh listener with this one already gone.
    actor->_background->removeEventListener(*id);
    Utility::execute(onComplete);
  });
}

void Actor::simulateClick() {
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  _background->dispatchEvent(up);
}

}  // namespace qg
