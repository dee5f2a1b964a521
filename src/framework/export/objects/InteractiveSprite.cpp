#include "export/objects/InteractiveSprite.h"

#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "util/Duration.h"
#include "util/Transition.h"

namespace qg {

void InteractiveSprite::dispose() {
  for (const auto& child : children()) {
    if (auto* picture = dynamic_cast<rt::Bitmap*>(child.get())) picture->dispose();
  }
  removeChildren();
  _followers.clear();
  rt::Runtime::get().tweens().cancelAll(this);
}

void InteractiveSprite::setEnabledStartState(bool value) {
  _enabled = value;
  setVisible(value);
}

void InteractiveSprite::setStartAlpha(double alpha) {
  _startAlpha = alpha;
  setAlpha(alpha);
}

void InteractiveSprite::changeEnabledState(bool value, bool animated) {
  if (_enabled != value) {
    _enabled = value;
    setMouseEnabled(value && buttonMode());
    if (animated) {
      fade(value);
    } else {
      setAlpha(_startAlpha);
      setVisible(value);
    }
  }
  updateFollowers(value, animated);
}

void InteractiveSprite::fade(bool value) {
  auto self = std::static_pointer_cast<InteractiveSprite>(weak_from_this().lock());
  if (!self) {  // not held by a pointer: nothing can tween it
    setAlpha(_startAlpha);
    setVisible(value);
    return;
  }
  // A fade still running ends first; its completion sees the new state already.
  Transition::stop(self);
  setAlpha(value ? 0 : _startAlpha);
  setVisible(true);
  std::weak_ptr<InteractiveSprite> weak = self;
  Transition::to(self, Duration::spriteFade(), {{rt::TweenProp::Alpha, value ? _startAlpha : 0}}, [weak] {
    // The state at the end of the fade, not the one that started it.
    if (auto object = weak.lock()) object->setVisible(object->_enabled);
  });
}

void InteractiveSprite::updateFollowers(bool value, bool animated) {
  if (_followers.empty()) return;
  // A follower's change may touch our list (links run both ways): walk a snapshot.
  std::vector<SpritePtr> followers;
  for (const auto& weak : _followers) {
    if (auto follower = weak.lock()) followers.push_back(follower);
  }
  for (const auto& follower : followers) {
    if (follower->enabled() == value) continue;
    if (animated) {
      follower->setEnabled(value);
    } else {
      follower->changeEnabledState(value, false);
    }
  }
}

void InteractiveSprite::setFollowersInternal(const Sprites& followers) {
  _followers.assign(followers.begin(), followers.end());
}

}  // namespace qg
