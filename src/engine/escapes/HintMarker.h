#pragma once
#include <memory>

#include "export/objects/InteractiveSprite.h"

namespace qg {

// A pulsing ring that points at a target (a scene object, an item or the back
// button). The skin gives it its picture and pulse; it never takes clicks.
class HintMarker : public InteractiveSprite {
 public:
  explicit HintMarker(const rt::DisplayObjectPtr& target);
  static std::shared_ptr<HintMarker> create(const rt::DisplayObjectPtr& target);

  // Setting it fades the marker and places it again on its target's centre.
  void setEnabled(bool value) override;
  void place();
  rt::DisplayObjectPtr target() const { return _target.lock(); }

 private:
  void putOnTop(rt::DisplayObject& container, const rt::DisplayObjectPtr& self);
  std::weak_ptr<rt::DisplayObject> _target;
};

}  // namespace qg
