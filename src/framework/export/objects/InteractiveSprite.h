#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "export/objects/IFlippable.h"
#include "runtime/Sprite.h"

namespace qg {

class InteractiveSprite;
using SpritePtr = std::shared_ptr<InteractiveSprite>;
using Sprites = std::vector<SpritePtr>;
using SpriteLists = std::vector<Sprites>;
// Followers are references, never owners: two linked objects would otherwise keep
// each other alive.
using FollowerList = std::vector<std::weak_ptr<InteractiveSprite>>;

// The object of every document: a named container that knows the document that made
// it, its place in that document's creation order and whether it is shown. Shown and
// hidden states change through changeEnabledState, which fades by default and carries
// the change to the followers (same-named objects of other documents).
//
// Rotation is the container's own: it reads back exactly as written (270 stays 270).
class InteractiveSprite : public rt::Sprite, public IFlippable {
 public:
  InteractiveSprite() = default;

  // Releases the pixels of the direct pictures, removes every child, forgets the
  // followers and cancels a running fade. The object stays in its parent.
  void dispose() override;

  // The start state at creation: no fade, no followers, the click flag untouched.
  void setEnabledStartState(bool value);

  // The opacity the object has when shown; setting it sets the current opacity too.
  double startAlpha() const { return _startAlpha; }
  void setStartAlpha(double alpha);

  bool enabled() const override { return _enabled; }
  // An animated change.
  void setEnabled(bool value) override { changeEnabledState(value, true); }
  void changeEnabledState(bool value, bool animated);

  // The live follower list; items added to it take part in the next change.
  FollowerList& followersInternal() { return _followers; }
  const FollowerList& followersInternal() const { return _followers; }
  // Stores a copy: later changes to the given list do not reach the object.
  void setFollowersInternal(const Sprites& followers);

  std::string documentName;
  int index = 0;
  bool isCorrect = false;
  bool isDummy = false;
  std::any data;  // free slot for puzzle state
  // The package asset id of the object's picture (pictures from a package only).
  std::string _itemName;

 private:
  void fade(bool value);
  void updateFollowers(bool value, bool animated);

  bool _enabled = false;
  double _startAlpha = 1;
  FollowerList _followers;
};

}  // namespace qg
