#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "export/objects/InteractiveSprite.h"

// How bindings and puzzles hold the objects they work on: weakly, because the objects'
// own listeners hold the binding, and a strong reference back would make a cycle.
namespace qg {

using WeakSprite = std::weak_ptr<InteractiveSprite>;
using WeakSprites = std::vector<WeakSprite>;
using WeakLists = std::vector<WeakSprites>;

inline WeakSprites weakly(const Sprites& parts) {
  return WeakSprites(parts.begin(), parts.end());
}

inline WeakLists weakly(const SpriteLists& lists) {
  WeakLists out;
  for (const auto& list : lists) out.push_back(weakly(list));
  return out;
}

inline Sprites strongly(const WeakSprites& parts) {
  Sprites out;
  for (const auto& weak : parts) out.push_back(weak.lock());
  return out;
}

// "Room1Chest.lock1", for messages about a part.
inline std::string partName(const SpritePtr& part) {
  return part ? part->documentName + "." + part->name() : "(none)";
}

inline void checkParts(const Sprites& parts, const std::string& what) {
  for (size_t i = 0; i < parts.size(); ++i)
    Assert(parts[i], what + ": part " + std::to_string(i) + " is missing");
}

}  // namespace qg
