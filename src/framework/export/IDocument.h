#pragma once
#include <memory>

#include "export/objects/InteractiveSprite.h"
#include "runtime/Sprite.h"

namespace qg {

// A generated scene or screen document as the engine sees it: a named container
// (its name is the document name) holding its objects in creation order.
class IDocument : public rt::Sprite {
 public:
  // Every object in creation order: position i holds the object of index i.
  virtual const Sprites& allObjects() const = 0;
  // The objects that stand for the same thing in several documents of a room.
  virtual const Sprites& sharedSprites() const = 0;
  // Once per frame, with the clock in seconds; dt is passed and not used.
  virtual void update(double time, double dt) = 0;
};

using IDocumentPtr = std::shared_ptr<IDocument>;

}  // namespace qg
