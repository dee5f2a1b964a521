#include "escapes/Room.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/Assert.h"
#include "core/Configuration.h"
#include "escapes/Actor.h"
#include "escapes/Game.h"
#include "escapes/HintMarker.h"
#include "escapes/Inventory.h"
#include "escapes/LevelNumber.h"
#include "escapes/SceneStack.h"
#include "escapes/ScreenLayout.h"
#include "escapes/Skin.h"
#include "escapes/SoundLogs.h"
#include "escapes/StepMarks.h"
#include "escapes/ZoomRecord.h"
#include "escapes/events/ActorEvent.h"
#include "escapes/events/GameplayEvent.h"
#include "escapes/events/InventoryEvent.h"
#include "escapes/objects/LevelNumberView.h"
#include "export/Document.h"
#include "export/ExporterSupportSound.h"
#include "runtime/Log.h"
#include "runtime/PictureKeeper.h"
#include "runtime/Runtime.h"
#include "util/Utility.h"

namespace qg {

namespace {

// A record byte holds a document's object index and, offset by the special codes, a
// scene index.
constexpr double INTRO_SCALE = 1.5;

// A room listener that does nothing once the room is gone or disposed (its parts may
// outlive it in someone else's hands).
template <class F>
rt::Listener guarded(std::weak_ptr<bool> alive, F f) {
  return [alive = std::move(alive), f = std::move(f)](rt::Event& event) mutable {
    if (!alive.expired()) f(event);
  };
}

// What mouseOff found on a part, so that mouseOn can give it back.
struct SavedMouse {
  std::weak_ptr<rt::DisplayObject> part;
  bool mouseChildren;
};
std::unordered_map<const rt::DisplayObject*, SavedMouse>& savedMouse() {
  static std::unordered_map<const rt::DisplayObject*, SavedMouse> saved;
  return saved;
}

}  // namespace

Room::Room(IPackagePtr packageBacking, int seed, bool needsActor, int version, StepMarks& steps)
    : _packageBacking(std::move(packageBacking)),
      _roomSeed(seed),
      _version(version),
      _record(version),
      _steps(steps) {
  // Every part is laid out from the screen size; a room built before it is known
  // would be laid out from garbage.
  Assert(Configuration::screenWidth > 0 && Configuration::screenHeight > 0,
         "The screen size (Configuration::screenWidth, screenHeight) must be set before a room is built.");
  setName("#room");
  _sceneStack = std::make_shared<SceneStack>();
  _sceneStack->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, guarded(_alive, [this](rt::Event& e) {
                                  onGameplayMessage(static_cast<GameplayEvent&>(e).message);
                                }));
  addChild(_sceneStack);
  buildBackButton();
  buildInventory();
  _levelNumber = std::make_shared<LevelNumber>();
  addChild(_levelNumber->view());
  if (needsActor) buildActor();
  addEventListener(GameplayEvent::GAMEPLAY_CHANGE,
                   [this](rt::Event& e) { onGameplayMessage(static_cast<GameplayEvent&>(e).message); });
  _soundLogs = std::make_shared<SoundLogs>();
  _soundLogs->setVisible(Configuration::debugShowSoundList);
  addChild(_soundLogs);
  _frameListener = addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { onFrame(); });
  rt::PictureKeeper::shared().addNear(
      _alive, [this](std::vector<rt::DisplayObjectPtr>& scenes) { nextScenes(scenes); });
}

Room::~Room() {
  releaseClips();
  releaseScheduled();
  for (auto& [part, id] : _clickBindings)
    if (auto p = part.lock()) p->removeEventListener(id);
}

void Room::buildBackButton() {
  _backButton = std::make_shared<rt::Sprite>();
  _backButton->setName("#back");
  // Its picture (given by the skin) is part of the button: clicks reach the button itself.
  _backButton->setMouseChildren(false);
  _backButton->addEventListener(rt::EventType::MOUSE_UP,
                                guarded(_alive, [this](rt::Event&) { onBackPressed(); }));
  addChild(_backButton);
  markerSceneStack = HintMarker::create(_backButton);
  if (markerSceneStack->parent() != this) addChild(markerSceneStack);
  markerSceneStack->setScale(ScreenLayout::generalScale());
  _backButtonEnabled = true;
  syncBackButtonVisibility();
}

void Room::buildInventory() {
  _inventory = std::make_shared<Inventory>(_steps);
  _inventory->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, guarded(_alive, [this](rt::Event& e) {
                                 onGameplayMessage(static_cast<GameplayEvent&>(e).message);
                               }));
  _inventory->addEventListener(InventoryEvent::ITEM_CLICKED, guarded(_alive, [this](rt::Event& e) {
                                 onItemClicked(static_cast<InventoryEvent&>(e).item);
                               }));
  addChild(_inventory);
}

void Room::buildActor() {
  _actor = std::make_shared<Actor>();
  _actor->setVisible(false);
  _actor->addEventListener(GameplayEvent::GAMEPLAY_CHANGE, guarded(_alive, [this](rt::Event& e) {
                             onGameplayMessage(static_cast<GameplayEvent&>(e).message);
                           }));
  _actor->addEventListener(ActorEvent::ACTOR_CLICKED,
                           guarded(_alive, [this](rt::Event&) { onActorClicked(); }));
  addChild(_actor);
}

// ---------------------------------------------------------------- scenes

void Room::addScene(const DocumentPtr& doc) {
  Assert(doc, "createScene: no document");
  // The record names a scene by its place among the room's scenes, found by name: two of
  // one name would send the second one's clicks to the first on replay.
  Assert(sceneIndexOf(doc->name()) < 0, "createScene: the room already has a scene named " + doc->name());
  for (const auto& earlier : _scenes) {
    for (const auto& mine : earlier->sharedSprites()) {
      for (const auto& theirs : doc->sharedSprites()) {
        if (mine->name() != theirs->name()) continue;
        mine->followersInternal().push_back(theirs);
        theirs->followersInternal().push_back(mine);
      }
    }
  }
  _scenes.push_back(doc);
}

void Room::startRoom(const DocumentPtr& scene, Action onComplete) {
  for (const auto& doc : _scenes) {
    Assert(doc->allObjects().size() < InputRecord::MAX_OBJECTS,
           "TODO(Varnek): Too many objects in document (" + doc->name() +
               ") to save in a byte. Implement VLQ uint saving.");
  }
  Assert(_scenes.size() <= InputRecord::MAX_SCENES,
         "TODO(Varnek): Too many scenes in the room to save in a byte.");
  for (const auto& doc : _scenes) Inventory::prepareNames(doc->allObjects());
  const int w = Configuration::sceneWidth;
  const int h = Configuration::sceneHeight;
  _sceneStack->pushIntro(scene, ZoomRecord::makeCenteredRecord(w / 2.0, h / 2.0, INTRO_SCALE, w, h));
  Utility::execute(onComplete);
}

int Room::sceneIndexOf(const std::string& documentName) const {
  for (size_t i = 0; i < _scenes.size(); ++i)
    if (_scenes[i]->name() == documentName) return static_cast<int>(i);
  return -1;
}

void Room::nextScenes(std::vector<rt::DisplayObjectPtr>& scenes) const {
  if (!_sceneStack || _sceneStack->records().empty()) return;
  const DocumentPtr& top = _sceneStack->records().back().actualContent;
  for (const auto& [from, to] : _pushes)
    if (from.lock() == top)
      if (auto scene = to.lock()) scenes.push_back(scene);
  if (!_inventory) return;
  for (const auto& [item, zoom] : _zooms)
    if (auto held = item.lock(); held && _inventory->hasItem(held))
      if (auto scene = zoom.lock()) scenes.push_back(scene);
}

// The room's clips are made ready as it opens and let go with it: a press never decodes
// one.
void Room::setSoundHandlers(std::vector<SoundCatalogPtr> handlers) {
  _soundHandlers = std::move(handlers);
  _soundAnswers.clear();
  std::vector<std::string> clips;
  for (const auto& catalogue : _soundHandlers)
    if (catalogue)
      clips.insert(clips.end(), catalogue->registeredIds().begin(), catalogue->registeredIds().end());
  auto& sound = rt::Runtime::get().sound();
  sound.holdClips(clips);
  sound.releaseClips(_heldClips);
  _heldClips = std::move(clips);
}

void Room::releaseClips() {
  rt::Runtime::get().sound().releaseClips(_heldClips);
  _heldClips.clear();
}

// ---------------------------------------------------------------- frames

void Room::onFrame() {
  if (_disposed) return;
  const double time = rt::Runtime::get().now() * 0.001;
  // Kept from the first frame on, never re-based: dt is the time since the whole
  // second in which the room's first frame fell.
  if (_lastTimer == -1) _lastTimer = static_cast<int>(std::trunc(time));
  update(time, time - _lastTimer);
}

void Room::update(double time, double dt) {
  // By index: a document's update may end the room, which drops the list.
  for (size_t i = 0; i < _scenes.size(); ++i) _scenes[i]->update(time, dt);
}

// ---------------------------------------------------------------- showing and hiding

void Room::changeEnabledState(const FlippablePtr& flippable, bool value, bool animated) {
  if (!flippable || flippable->enabled() == value) return;
  auto object = std::dynamic_pointer_cast<InteractiveSprite>(flippable);
  if (!object) {
    flippable->setEnabled(value);
    return;
  }
  // Hint markers belong to no document; their messages say so.
  const std::string documentName = object->documentName.empty() ? "null" : object->documentName;
  const std::string message = documentName + "." + object->name() + (value ? ".show" : ".hide");
  announce(message);
  // The object's own change, never the marker's setter: a marker switched by an
  // action fades where it stands and is not placed again.
  object->changeEnabledState(value, animated);
  _steps.markByMessage(message);
}

bool Room::evaluatePredicate(const Predicate& predicate) {
  return !predicate || predicate();
}

// ---------------------------------------------------------------- inputs

void Room::assignClickEvent(const SpritePtr& target, Action handler, bool redirectsToAnotherTarget) {
  Assert(target, "assignClickEvent: no target");
  InteractiveSprite* raw = target.get();
  // The listener lives in the target, so it may hold the target plainly.
  const rt::ListenerId id = target->addEventListener(
      rt::EventType::MOUSE_UP,
      guarded(_alive, [this, raw, handler = std::move(handler), redirectsToAnotherTarget](rt::Event&) {
        runClickPath(*raw, handler, redirectsToAnotherTarget);
      }));
  _clickBindings.emplace_back(target, id);
}

void Room::runClickPath(InteractiveSprite& target, const Action& handler, bool redirectsToAnotherTarget) {
  if (_disposed || !target.enabled()) return;
  announce(target.documentName + "." + target.name() + ".used." + selectedItemText());
  if (!redirectsToAnotherTarget) {
    const int scene = sceneIndexOf(target.documentName);
    Assert(scene >= 0, "A clicked object must belong to a scene of the room: " + target.documentName + "." +
                           target.name());
    _record.appendClick(scene, target.index);
  }
  dispatchRoomChanged();
  Utility::execute(handler);
}

std::string Room::selectedItemText() const {
  const SpritePtr selected = _inventory ? _inventory->selectedItem() : nullptr;
  return selected ? selected->name() : "emptyHanded";
}

void Room::onItemClicked(const SpritePtr& item) {
  if (_disposed || !item) return;
  const int scene = sceneIndexOf(item->documentName);
  Assert(scene >= 0,
         "A clicked item must belong to a scene of the room: " + item->documentName + "." + item->name());
  _record.appendClick(scene, item->index);
  dispatchRoomChanged();
}

void Room::onBackPressed() {
  // A press the button could not take (hidden, or on the last scene) is refused like a
  // click on a deaf object: a replayed record may hold one.
  if (_disposed || !backButtonCanBePressed()) return;
  _record.appendBackButton();
  _sceneStack->pop();
  if (_disposed) return;  // the popped scene's callback ended the room
  if (markerSceneStack) markerSceneStack->setEnabled(false);
  dispatchRoomChanged();
}

void Room::onActorClicked() {
  if (_disposed) return;
  _record.appendActor();
  dispatchRoomChanged();
}

void Room::recordOwnInput(const std::vector<uint8_t>& payload) {
  if (_disposed) return;
  _record.appendOwn(payload);
  dispatchRoomChanged();
}

bool Room::replayOwnInput(const std::vector<uint8_t>&) {
  return false;  // a room without inputs of its own has none to replay
}

void Room::dispatchRoomChanged() {
  rt::Event event(ROOM_CHANGED);
  dispatchEvent(event);
}

void Room::clickPart(const SpritePtr& part) {
  if (!part) return;
  rt::MouseEvent up(rt::EventType::MOUSE_UP);
  part->dispatchEvent(up);
}

void Room::mouseOff(const SpritePtr& part) {
  if (!part) return;
  auto& saved = savedMouse();
  std::erase_if(saved, [](const auto& entry) { return entry.second.part.expired(); });
  if (!saved.contains(part.get())) saved[part.get()] = {part, part->mouseChildren()};
  part->setMouseEnabled(false);
  part->setMouseChildren(false);
}

void Room::mouseOn(const SpritePtr& part) {
  if (!part) return;
  auto& saved = savedMouse();
  bool mouseChildren = part->mouseChildren();
  if (auto found = saved.find(part.get()); found != saved.end()) {
    if (found->second.part.lock() == part) mouseChildren = found->second.mouseChildren;
    saved.erase(found);
  }
  // A document object takes clicks exactly when it is shown and clickable.
  part->setMouseEnabled(part->enabled() && part->buttonMode());
  part->setMouseChildren(mouseChildren);
}

// ---------------------------------------------------------------- messages and sounds

void Room::announce(const std::string& message) {
  GameplayEvent event(message);
  dispatchEvent(event);
}

void Room::onGameplayMessage(const std::string& message) {
  if (_disposed) return;
  GameplayEvent heard(message);
  _messages->dispatchEvent(heard);
  if (!parent() || _soundsDisabled) return;
  const auto* ids = findSounds(message);
  const bool matched = ids && !ids->empty();
  if (matched) playOneOf(*ids);
  if (Configuration::debugSoundListEnabled) {
    if (_soundLogs) _soundLogs->add(message, matched);
    if (Configuration::debugShowSoundList && Configuration::debugSoundMessages) rt::Log::write(message);
  }
  syncBackButtonVisibility();
}

const std::vector<std::string>* Room::findSounds(const std::string& message) const {
  if (_soundAnswers.size() > 4096) _soundAnswers.clear();  // messages naming objects long gone
  auto [answer, fresh] = _soundAnswers.try_emplace(message, nullptr);
  if (!fresh) return answer->second;
  for (const auto& catalogue : _soundHandlers) {
    if (!catalogue) continue;
    if (const auto* ids = catalogue->fitting(message)) return answer->second = ids;
  }
  return nullptr;
}

void Room::playOneOf(const std::vector<std::string>& ids) {
  auto& runtime = rt::Runtime::get();
  // Equal chances; the platform's source, not the seeded one: sounds need not repeat.
  const auto pick = static_cast<size_t>(std::floor(runtime.random() * static_cast<double>(ids.size())));
  const std::string& id = ids[std::min(pick, ids.size() - 1)];
  if (runtime.sound().groupVolume(Configuration::soundGroup) != 0)
    runtime.sound().playEffect(id, Configuration::soundGroup);
}

// ---------------------------------------------------------------- back button

void Room::setBackButtonEnabled(bool v) {
  _backButtonEnabled = v;
  syncBackButtonVisibility();
}

void Room::syncBackButtonVisibility() {
  if (_backButton) _backButton->setVisible(backButtonCanBePressed());
}

bool Room::backButtonCanBePressed() const {
  return _sceneStack && _sceneStack->sceneRecordCount() > 1 && _backButtonEnabled &&
         !_sceneStack->topSceneDisablesBackButton();
}

// ---------------------------------------------------------------- skin, scheduling, dispose

void Room::setSkin(const std::shared_ptr<Skin>& skin) {
  if (_skin) _skin->detach();
  _skin = skin;
  if (!_skin) return;
  _skin->attach(shared_from_this());
  // Each scene is styled now, where it will show, not in the press that first shows it.
  if (!_sceneStack) return;
  for (const auto& scene : _scenes)
    if (scene && !scene->parent()) _skin->prepare(*scene, *_sceneStack->container());
}

void Room::scheduleOwned(double delayMs, std::function<void()> fn) {
  if (_disposed || !fn) return;
  auto id = std::make_shared<rt::TimerId>(0);
  *id = rt::Runtime::get().timers().setTimeout(delayMs, [this, alive = aliveToken(), id, fn = std::move(fn)] {
    if (alive.expired()) return;
    std::erase(_timers, *id);
    fn();
  });
  _timers.push_back(*id);
}

void Room::releaseScheduled() {
  auto& timers = rt::Runtime::get().timers();
  for (rt::TimerId id : _timers) timers.clear(id);
  _timers.clear();
}

void Room::stopMotionBelow(rt::DisplayObject& node) {
  for (const auto& child : node.children()) {
    rt::Runtime::get().tweens().cancelAll(child.get());
    child->removeAllListeners(rt::EventType::ENTER_FRAME);
    stopMotionBelow(*child);
  }
}

void Room::dispose() {
  if (_disposed) return;
  _disposed = true;
  removeEventListener(_frameListener);
  releaseScheduled();
  releaseClips();
  _alive.reset();  // every guarded listener and owned callback goes quiet
  for (auto& [part, id] : _clickBindings)
    if (auto p = part.lock()) p->removeEventListener(id);
  _clickBindings.clear();
  stopMotionBelow(*this);
  for (const auto& doc : _scenes) {
    rt::Runtime::get().tweens().cancelAll(doc.get());
    stopMotionBelow(*doc);  // scenes that are not shown hold tweens too
  }
  if (_inventory) _inventory->dispose();
  _scenes.clear();
  _inventory.reset();
  _actor.reset();
  _levelNumber.reset();
  _sceneStack.reset();
  if (_packageBacking) _packageBacking->dispose();
  removeChildren();
}

}  // namespace qg
