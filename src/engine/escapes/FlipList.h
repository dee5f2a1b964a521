#pragma once
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "escapes/EngineTypes.h"
// The collections convert to flippables here: the sprite must be complete.
#include "export/objects/InteractiveSprite.h"

namespace qg {

// What the show, hide and toggle actions and predicateMultiple take: a list whose
// members are single objects, flags or markers, or whole document collections, in
// order, so a room's wiring can name a collection where its table does:
//   actionToggle({main->door, main->fireCollection, markerDoor})
class FlipList {
 public:
  // One member: a flippable, or every member of a collection.
  class Part {
   public:
    template <class T>
    requires std::is_convertible_v<std::shared_ptr<T>, FlippablePtr> Part(const std::shared_ptr<T>& one)
        : _items{one} {}
    Part(const Sprites& collection) : _items(collection.begin(), collection.end()) {}
    Part(const Flippables& list) : _items(list) {}
    const Flippables& items() const { return _items; }

   private:
    Flippables _items;
  };

  FlipList() = default;
  FlipList(std::initializer_list<Part> parts) {
    for (const auto& part : parts) _items.insert(_items.end(), part.items().begin(), part.items().end());
  }
  FlipList(const Sprites& collection) : _items(collection.begin(), collection.end()) {}
  FlipList(const Flippables& list) : _items(list) {}
  template <class T>
  requires std::is_convertible_v<std::shared_ptr<T>, FlippablePtr> FlipList(const std::shared_ptr<T>& one)
      : _items{one} {}

  const Flippables& items() const { return _items; }
  Flippables::const_iterator begin() const { return _items.begin(); }
  Flippables::const_iterator end() const { return _items.end(); }
  size_t size() const { return _items.size(); }

 private:
  Flippables _items;
};

}  // namespace qg
