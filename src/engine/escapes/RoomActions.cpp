// The room's deferred actions and click bindings: the vocabulary in which room
// scripts say what a click does.
//
// Bindings live on the room's own display objects, so every closure here holds display
// objects weakly and the room through its alive token: a strong hold could close a
// cycle through the display tree, and nothing may run on a disposed room.
#include <utility>

#include "core/Assert.h"
#include "core/Configuration.h"
#include "escapes/HintMarker.h"
#include "escapes/Inventory.h"
#include "escapes/PictureCopy.h"
#include "escapes/Room.h"
#include "escapes/SceneStack.h"
#include "escapes/ZoomRecord.h"
#include "export/objects/InteractiveSprite.h"
#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

using WeakSprite = std::weak_ptr<InteractiveSprite>;
using WeakDocument = std::weak_ptr<Document>;

constexpr double MOVE_ZOOM = 3;
constexpr double EXIT_ZOOM = 2;

// A pose that zooms the scene into the middle of the target (its hit area when it has
// one) by factor.
ZoomRecord zoomOnto(const InteractiveSprite& target, double factor) {
  auto hit = target.hitArea();
  const rt::DisplayObject& reference = hit ? *hit : static_cast<const rt::DisplayObject&>(target);
  const double centerX = reference.x() + reference.width() / 2;
  const double centerY = reference.y() + reference.height() / 2;
  return ZoomRecord::makeCenteredRecord(centerX, centerY, factor, Configuration::sceneWidth,
                                        Configuration::sceneHeight);
}

// A point of `node`'s own space in `room`'s space, by way of the stage.
rt::Point toRoomSpace(const rt::DisplayObject& node, rt::Point local, const rt::DisplayObject& room) {
  return room.globalToLocal(node.localToGlobal(local));
}

// Where a taken object's flying copy starts: the middle of the object (a group's hit
// area) in the room's space. Measured before the take's follow-up runs: a follow-up
// that pops the object's zoom takes it off the stage, and a node off the stage
// converts from its own top ancestor, far from where the player saw it.
rt::Point flightStart(const Room& room, const InteractiveSprite& target) {
  auto hit = target.hitArea();
  const rt::DisplayObject& origin =
      (target.isDummy && hit) ? *hit : static_cast<const rt::DisplayObject&>(target);
  return toRoomSpace(origin, {origin.width() / 2, origin.height() / 2}, room);
}

// The copy of a taken item that flies from the taken object to the item's slot while
// the item itself is still invisible.
void flyToSlot(Room& room, rt::Point start, const InteractiveSprite& item) {
  // Without the animation (a replay) the copy would land as soon as it took off.
  if (Duration::itemPickup() <= 0) return;
  const rt::Point finish = toRoomSpace(item, {0, 0}, room);

  auto copy = PictureCopy::of(item);
  copy->setAlpha(0);
  copy->setX(start.x);
  copy->setY(start.y);
  copy->setScale(room.inventory() ? room.inventory()->scaleX() : 1);
  room.addChild(copy);

  std::weak_ptr<rt::Bitmap> weakCopy = copy;
  Transition::to(copy, Duration::itemPickup(),
                 {{rt::TweenProp::X, finish.x}, {rt::TweenProp::Y, finish.y}, {rt::TweenProp::Alpha, 1}},
                 [weakCopy] {
                   if (auto flown = weakCopy.lock()) flown->removeFromParent();
                 });
}

}  // namespace

std::function<FlippablePtr()> Room::holdFlippable(const FlippablePtr& flippable) {
  if (std::dynamic_pointer_cast<rt::DisplayObject>(flippable)) {
    std::weak_ptr<IFlippable> weak = flippable;
    return [weak] { return weak.lock(); };
  }
  return [flippable] { return flippable; };
}

// ---------------------------------------------------------------- deferred actions

Action Room::actionMultiple(std::vector<Action> actions, Predicate predicate) {
  return [actions = std::move(actions), predicate = std::move(predicate)] {
    if (!evaluatePredicate(predicate)) return;
    for (const auto& action : actions) Utility::execute(action);
  };
}

Action Room::actionAddItem(const SpritePtr& item) {
  return [this, alive = aliveToken(), weakItem = WeakSprite(item)] {
    auto it = weakItem.lock();
    if (alive.expired() || !it || !_inventory) return;
    _inventory->addItem(it, true);
  };
}

Action Room::actionRemoveItem(const SpritePtr& item, Predicate predicate) {
  return [this, alive = aliveToken(), weakItem = WeakSprite(item), predicate = std::move(predicate)] {
    // Asked again after the predicate: a script's own predicate may end the room.
    if (alive.expired() || !evaluatePredicate(predicate) || alive.expired()) return;
    auto it = weakItem.lock();
    if (it && _inventory) _inventory->removeItem(it);
  };
}

Action Room::actionEnable(const FlipList& toShow, Predicate predicate) {
  std::vector<std::function<FlippablePtr()>> held;
  for (const auto& flippable : toShow) held.push_back(holdFlippable(flippable));
  return [this, alive = aliveToken(), held = std::move(held), predicate = std::move(predicate)] {
    if (alive.expired() || !evaluatePredicate(predicate)) return;
    for (const auto& get : held) {
      if (alive.expired()) return;
      if (auto flippable = get()) changeEnabledState(flippable, true);
    }
  };
}

Action Room::actionDisable(const FlipList& toHide, Predicate predicate) {
  std::vector<std::function<FlippablePtr()>> held;
  for (const auto& flippable : toHide) held.push_back(holdFlippable(flippable));
  return [this, alive = aliveToken(), held = std::move(held), predicate = std::move(predicate)] {
    if (alive.expired() || !evaluatePredicate(predicate)) return;
    for (const auto& get : held) {
      if (alive.expired()) return;
      if (auto flippable = get()) changeEnabledState(flippable, false);
    }
  };
}

Action Room::actionToggle(const FlipList& toToggle, Predicate predicate) {
  std::vector<std::function<FlippablePtr()>> held;
  for (const auto& flippable : toToggle) held.push_back(holdFlippable(flippable));
  return [this, alive = aliveToken(), held = std::move(held), predicate = std::move(predicate)] {
    if (alive.expired() || !evaluatePredicate(predicate)) return;
    // Each element turns at its own turn, so a list may name one element twice.
    for (const auto& get : held) {
      if (alive.expired()) return;
      if (auto flippable = get()) changeEnabledState(flippable, !flippable->enabled());
    }
  };
}

Action Room::actionPopScene() {
  return [this, alive = aliveToken()] {
    if (!alive.expired() && _sceneStack) _sceneStack->pop();
  };
}

Action Room::actionBackButtonState(bool enabled) {
  return [this, alive = aliveToken(), enabled] {
    if (alive.expired()) return;
    setBackButtonEnabled(enabled);
    if (markerSceneStack) markerSceneStack->setEnabled(enabled);
  };
}

Action Room::actionGate(Predicate predicate, Action success, Action fail) {
  return [predicate = std::move(predicate), success = std::move(success), fail = std::move(fail)] {
    if (evaluatePredicate(predicate)) {
      Utility::execute(success);
    } else {
      Utility::execute(fail);
    }
  };
}

// Pairs by type, so an odd list cannot be written.
Action Room::actionGateMapping(std::vector<std::pair<Predicate, Action>> predicatesAndActions) {
  return [pairs = std::move(predicatesAndActions)] {
    for (const auto& [predicate, action] : pairs) {
      if (!evaluatePredicate(predicate)) continue;
      Utility::execute(action);
      return;
    }
  };
}

// ---------------------------------------------------------------- click bindings

void Room::actionUse(const SpritePtr& area, AreaAction action, Predicate predicate, Action onComplete) {
  assignClickEvent(area, [weakArea = WeakSprite(area), action = std::move(action),
                          predicate = std::move(predicate), onComplete = std::move(onComplete)] {
    if (!evaluatePredicate(predicate)) return;
    action(weakArea.lock());
    Utility::execute(onComplete);
  });
}

void Room::actionRemove(const SpritePtr& area, AreaAction action, Predicate predicate) {
  assignClickEvent(area, [this, alive = aliveToken(), weakArea = WeakSprite(area), action = std::move(action),
                          predicate = std::move(predicate)] {
    if (alive.expired() || !evaluatePredicate(predicate) || alive.expired()) return;
    auto target = weakArea.lock();
    if (target) changeEnabledState(target, false);
    action(target);
  });
}

void Room::actionMove(const SpritePtr& target, const DocumentPtr& scene, Predicate predicate,
                      bool transparent, Action onComplete, Action onPop, bool disablesBackButton) {
  Action push = [this, alive = aliveToken(), weakTarget = WeakSprite(target), weakScene = WeakDocument(scene),
                 transparent, onPop = std::move(onPop), disablesBackButton] {
    auto from = weakTarget.lock();
    auto to = weakScene.lock();
    if (alive.expired() || !from || !to || !_sceneStack) return;
    const ZoomRecord below = zoomOnto(*from, MOVE_ZOOM);
    _sceneStack->push(to, transparent, &below, onPop, disablesBackButton);
  };
  if (target && scene) {
    const int from = sceneIndexOf(target->documentName);
    if (from >= 0) _pushes.emplace_back(_scenes[size_t(from)], scene);
  }
  actionUse(target, std::move(push), std::move(predicate), std::move(onComplete));
}

void Room::actionFlip(const SpritePtr& target, const FlippablePtr& newTarget, Predicate predicate,
                      Action onComplete) {
  std::function<FlippablePtr()> next = newTarget ? holdFlippable(newTarget) : nullptr;
  assignClickEvent(target,
                   [this, alive = aliveToken(), weakTarget = WeakSprite(target), next = std::move(next),
                    predicate = std::move(predicate), onComplete = std::move(onComplete)] {
                     if (alive.expired() || !evaluatePredicate(predicate) || alive.expired()) return;
                     if (auto current = weakTarget.lock()) changeEnabledState(current, false);
                     if (next) {
                       if (auto shown = next()) changeEnabledState(shown, true);
                     }
                     Utility::execute(onComplete);
                   });
}

void Room::actionFlipMultiple(const Sprites& targets, Predicate predicate, Action onComplete) {
  Assert(targets.size() >= 2);
  for (size_t i = 0; i + 1 < targets.size(); ++i) {
    const bool last = i + 2 == targets.size();
    assignClickEvent(
        targets[i], [this, alive = aliveToken(), current = WeakSprite(targets[i]),
                     next = WeakSprite(targets[i + 1]), predicate, onComplete = last ? onComplete : nullptr] {
          if (alive.expired() || !evaluatePredicate(predicate) || alive.expired()) return;
          if (auto hidden = current.lock()) changeEnabledState(hidden, false);
          // The next one shows at once, without a fade.
          if (auto shown = next.lock()) changeEnabledState(shown, true, false);
          Utility::execute(onComplete);
        });
  }
}

void Room::actionTake(const SpritePtr& target, const SpritePtr& itemToAdd, Predicate predicate,
                      Action onComplete) {
  assignClickEvent(
      target, [this, alive = aliveToken(), weakTarget = WeakSprite(target), weakItem = WeakSprite(itemToAdd),
               predicate = std::move(predicate), onComplete = std::move(onComplete)] {
        if (alive.expired() || !evaluatePredicate(predicate) || alive.expired()) return;
        auto taken = weakTarget.lock();
        auto item = weakItem.lock();
        if (!taken || !item || !_inventory) return;
        changeEnabledState(taken, false);
        _inventory->addItem(item, true);
        const rt::Point start = flightStart(*this, *taken);
        Utility::execute(onComplete);
        if (!alive.expired()) flyToSlot(*this, start, *item);
      });
}

void Room::actionExit(const SpritePtr& target, Predicate predicate, Action onComplete,
                      const std::string& exitEvent) {
  Action leave = [this, alive = aliveToken(), weakTarget = WeakSprite(target), exitEvent] {
    if (alive.expired()) return;
    announce("room.exit." + exitEvent);
    auto door = weakTarget.lock();
    if (door && _sceneStack && Duration::lowCostAnimationEnabled())
      _sceneStack->zoomIn(zoomOnto(*door, EXIT_ZOOM));
    finishRoom(exitEvent);
  };
  actionUse(target, std::move(leave), std::move(predicate), std::move(onComplete));
}

void Room::actionRedirect(const SpritePtr& target, const SpritePtr& redirectedTarget, Predicate predicate) {
  assignClickEvent(
      target,
      [weakRedirected = WeakSprite(redirectedTarget), predicate = std::move(predicate)] {
        if (!evaluatePredicate(predicate)) return;
        // A click of its own: the other object's bindings announce and record it.
        if (auto other = weakRedirected.lock()) {
          rt::MouseEvent up(rt::EventType::MOUSE_UP);
          other->dispatchEvent(up);
        }
      },
      true);
}

void Room::finishRoom(const std::string& exitEvent) {
  rt::Event finished(exitEvent);
  dispatchEvent(finished);
}

// ---------------------------------------------------------------- items lent and combined

void Room::actionShowZoom(const SpritePtr& item, const DocumentPtr& zoom, Action onShow, Action onHide) {
  if (!_inventory) return;
  auto weakItem = WeakSprite(item);
  Action giveBack = [this, alive = aliveToken(), weakItem, onHide = std::move(onHide)] {
    auto lent = weakItem.lock();
    if (alive.expired() || !lent || !_inventory) return;
    _inventory->addItem(lent, false);
    Utility::execute(onHide);
  };
  Action lend = [this, alive = aliveToken(), weakItem, weakZoom = WeakDocument(zoom),
                 giveBack = std::move(giveBack), onShow = std::move(onShow)] {
    auto lent = weakItem.lock();
    auto scene = weakZoom.lock();
    if (alive.expired() || !lent || !scene || !_sceneStack || !_inventory) return;
    _sceneStack->push(scene, true, nullptr, giveBack);
    _inventory->removeItem(lent);
    Utility::execute(onShow);
  };
  _zooms.emplace_back(item, zoom);
  _inventory->defineTrigger(item, std::move(lend), nullptr);
}

void Room::actionCombination(const SpritePtr& itemA, const SpritePtr& itemB, const SpritePtr& resultItem,
                             Action onCombine) {
  if (_inventory) _inventory->defineCombination(itemA, itemB, resultItem, std::move(onCombine));
}

}  // namespace qg
