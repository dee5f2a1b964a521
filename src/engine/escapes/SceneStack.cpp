/*
 * Keeps a pile of scenes in one container and animates the moves between them. push and pop change
 * _sceneRecords at once and leave the visuals to transitions, so the records, not the container's
 * children, say which scene is on top. Each record also holds the pose the scene below takes while
 * covered, and pop brings that scene back to NO_ZOOM. Both announce the finished change by the
 * scene's name.
 */
#include "escapes/SceneStack.h"

#include "core/Configuration.h"
#include "escapes/events/GameplayEvent.h"
#include "export/Document.h"
#include "runtime/Log.h"
#include "util/Duration.h"
#include "util/Transition.h"
#include "util/Utility.h"

namespace qg {

namespace {

constexpr double BACKDROP_ALPHA = 0.54;

void setTakesInput(const rt::DisplayObjectPtr& content, bool takes) {
  content->setMouseEnabled(takes);
  content->setMouseChildren(takes);
}

// A transparent push shows the scene over a dark veil that covers the canvas. Only
// the holder fades in, so the scene itself must be at rest: it may come back still
// fading out from its last pop, or hidden, posed and deaf as a scene below others.
rt::DisplayObjectPtr makeBackdropContent(const DocumentPtr& scene) {
  Transition::stop(scene);
  Transition::apply(scene, SceneStack::NO_ZOOM.displayProperties());
  scene->setVisible(true);
  setTakesInput(scene, true);
  auto content = std::make_shared<rt::Sprite>();
  auto backdrop = std::make_shared<rt::Sprite>();
  backdrop->setName("backdrop");
  backdrop->graphics().beginFill(0x000000, BACKDROP_ALPHA);
  backdrop->graphics().drawRect(0, 0, Configuration::contentWidth, Configuration::contentHeight);
  // The veil is added first so that it lies behind the scene.
  content->addChild(backdrop);
  content->addChild(scene);
  return content;
}

}  // namespace

const ZoomRecord SceneStack::NO_ZOOM{0, 0, 1, 1};

SceneStack::SceneStack() : _container(std::make_shared<rt::Sprite>()) {
  setName("#sceneStack");
  _container->setName("container");
  addChild(_container);
}

void SceneStack::push(const DocumentPtr& scene, bool transparent, const ZoomRecord* below, Action popCallback,
                      bool disablesBackButton) {
  if (!scene) return;
  if (!_sceneRecords.empty() && _sceneRecords.back().actualContent == scene) {
    // A second record of the top scene would leave a record that shows nothing.
    rt::Log::write("NOTE(Varnek): Can't push the scene that is already on top (" + scene->name() + ").");
    return;
  }
  // With A, B, C, D on the stack, pushing B drops C here and leaves A, B, D. B is then right under
  // the top, so the test below pops D and B is on top again.
  jumpBackTo(scene);
  const size_t count = _sceneRecords.size();
  if (count >= 2 && _sceneRecords[count - 2].actualContent == scene) {
    pop();  // pushing the scene under the top is a step back
    return;
  }
  const rt::DisplayObjectPtr oldTop = count ? _sceneRecords.back().content : nullptr;
  // The zoom in this record is for the scene below, not for the one being pushed; without one, the
  // scene below stays at NO_ZOOM.
  SceneRecord record{scene->name(),
                     below ? *below : NO_ZOOM,
                     transparent ? makeBackdropContent(scene) : rt::DisplayObjectPtr(scene),
                     std::move(popCallback),
                     scene,
                     disablesBackButton};
  // This must come before the old top's zoom starts, because showPushed stops the old top's
  // transitions and would cancel it.
  showPushed(record.content, oldTop, transparent);
  if (oldTop) {
    setTakesInput(oldTop, false);
    Transition::to(oldTop, Duration::sceneZoom(), record.zoom.displayProperties());
  }
  _container->addChild(record.content);
  const std::string name = record.name;
  _sceneRecords.push_back(std::move(record));
  // Announced once the record is in place, so a listener that asks about the top scene gets the
  // new one.
  announce("SceneStack.push." + name);
}

void SceneStack::jumpBackTo(const DocumentPtr& scene) {
  if (_sceneRecords.size() < 3) return;
  // The bounds leave out the top two records, which push handles itself. Records dropped here
  // don't get their popCallback run.
  for (size_t i = 0; i + 2 < _sceneRecords.size(); ++i) {
    if (_sceneRecords[i].actualContent != scene) continue;
    // Everything between it and the top leaves silently; the top is popped after.
    for (size_t j = i + 1; j + 1 < _sceneRecords.size(); ++j) {
      Transition::stop(_sceneRecords[j].content);
      _container->removeChild(_sceneRecords[j].content);
    }
    _sceneRecords.erase(_sceneRecords.begin() + i + 1, _sceneRecords.end() - 1);
    return;
  }
}

void SceneStack::showPushed(const rt::DisplayObjectPtr& content, const rt::DisplayObjectPtr& oldTop,
                            bool transparent) {
  Transition::stop(content);
  Transition::stop(oldTop);
  // Only the alpha is reset; the position and scale stay as they are, which lets pushIntro's pose
  // be the start of the movement.
  content->setAlpha(0);
  content->setVisible(true);
  setTakesInput(content, true);
  const double seconds =
      transparent ? Duration::sceneZoomFade() : (oldTop ? Duration::sceneFade() : Duration::intro());
  std::weak_ptr<rt::DisplayObject> weakOld = oldTop;
  const bool hidesOld = oldTop && !transparent;
  // The old scene stays visible until the new one has faded in, and a transparent push never hides
  // it.
  Transition::to(content, seconds, NO_ZOOM.displayProperties(), [weakOld, hidesOld] {
    if (auto old = weakOld.lock(); old && hidesOld) old->setVisible(false);
  });
}

void SceneStack::pop() {
  // The pop callback may end the room, and the room drop its stack.
  auto keep = weak_from_this().lock();
  if (_sceneRecords.empty()) {
    rt::Log::write("NOTE(Varnek): Can't pop scene if there are no scenes!");
    return;
  }
  // The record leaves the stack before its callback runs, so the callback sees the stack without
  // it. The new top is read only afterwards, since the callback may push or pop.
  SceneRecord removed = std::move(_sceneRecords.back());
  _sceneRecords.pop_back();
  setTakesInput(removed.content, false);
  Utility::execute(removed.popCallback);
  const rt::DisplayObjectPtr newTop = _sceneRecords.empty() ? nullptr : _sceneRecords.back().content;
  Transition::stop(newTop);
  Transition::stop(removed.content);
  if (newTop) {
    newTop->setVisible(true);
    setTakesInput(newTop, true);
    Transition::to(newTop, Duration::sceneZoom(), NO_ZOOM.displayProperties());
  }
  std::weak_ptr<rt::DisplayObject> weakContainer = _container;
  std::weak_ptr<rt::DisplayObject> weakRemoved = removed.content;
  Transition::to(removed.content, Duration::sceneFadeBack(), {{rt::TweenProp::Alpha, 0}},
                 [weakContainer, weakRemoved] {
                   auto container = weakContainer.lock();
                   auto content = weakRemoved.lock();
                   // The content may have been given another parent during the fade, such as a
                   // backdrop holder, so it is removed only if it still belongs to this container.
                   if (container && content && content->parent() == container.get())
                     container->removeChild(content);
                 });
  announce("SceneStack.pop." + removed.name);
}

void SceneStack::pushIntro(const DocumentPtr& scene, const ZoomRecord& initial) {
  // The pose has to be set before push, which starts the transition from it to NO_ZOOM.
  Transition::apply(scene, initial.displayProperties());
  push(scene);
}

void SceneStack::zoomIn(const ZoomRecord& zoom) {
  if (_sceneRecords.empty()) return;
  const auto& content = _sceneRecords.back().content;
  Transition::stop(content);
  // Input is not switched back on and the record stays on the stack, so the scene remains the top
  // one but no longer reacts.
  setTakesInput(content, false);
  Transition::to(content, Duration::outro(), zoom.displayProperties());
}

bool SceneStack::topSceneDisablesBackButton() const {
  return !_sceneRecords.empty() && _sceneRecords.back().disablesBackButton;
}

void SceneStack::announce(const std::string& message) {
  GameplayEvent event(message);
  dispatchEvent(event);
}

}  // namespace qg
