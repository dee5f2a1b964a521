#pragma once
#include <vector>

#include "escapes/SceneRecord.h"
#include "runtime/Sprite.h"

namespace qg {

// The room's stack of views; every push and pop is announced as a gameplay message
// ("SceneStack.push." / "SceneStack.pop." + the scene's name) dispatched on the stack.
class SceneStack : public rt::Sprite {
 public:
  static const ZoomRecord NO_ZOOM;

  SceneStack();

  void push(const DocumentPtr& scene, bool transparent = false, const ZoomRecord* below = nullptr,
            Action popCallback = nullptr, bool disablesBackButton = false);
  void pushIntro(const DocumentPtr& scene, const ZoomRecord& initial);
  void pop();
  void zoomIn(const ZoomRecord& zoom);
  bool topSceneDisablesBackButton() const;
  int sceneRecordCount() const { return static_cast<int>(_sceneRecords.size()); }
  const std::vector<SceneRecord>& records() const { return _sceneRecords; }
  const rt::SpriteNodePtr& container() const { return _container; }

 private:
  void announce(const std::string& message);
  // Drops, silently, the records between scene (when it lies below the two topmost)
  // and the top.
  void jumpBackTo(const DocumentPtr& scene);
  void showPushed(const rt::DisplayObjectPtr& content, const rt::DisplayObjectPtr& oldTop, bool transparent);

  rt::SpriteNodePtr _container;
  std::vector<SceneRecord> _sceneRecords;
};

}  // namespace qg
