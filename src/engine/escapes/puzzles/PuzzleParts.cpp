/*
 * Gives puzzles their common tools for reading and moving parts. A part's untyped `data` holds
 * either an int or a slot record, and turnsOf() and slotOf() read it back as one or the other. For
 * the swap puzzles, slotHere() records where each part stands, and moveToSlot() and
 * placeShuffled() later send parts to those recorded places, so the records must be taken before
 * anything moves. The other helpers convert points between parents' spaces, or check lists and
 * tables of parts.
 */
#include "escapes/puzzles/PuzzleParts.h"

#include <any>

#include "core/Assert.h"
#include "export/objects/InteractiveSprite.h"
#include "util/Transition.h"
#include "util/Utility.h"
#include "util/Xorshift.h"

namespace qg {

int turnsOf(const SpritePtr& part) {
  // The cast throws std::bad_any_cast unless `data` holds exactly an int, so it must be stored as
  // one first.
  return std::any_cast<int>(part->data);
}

SlotData& slotOf(const SpritePtr& part) {
  // A reference into the part's own record: writing through it changes the part.
  return std::any_cast<SlotData&>(part->data);
}

rt::Point toParentSpace(const rt::DisplayObject& from, rt::Point local, const rt::DisplayObject& to) {
  // A part without a parent has its coordinates taken as global ones, on either side of the
  // conversion.
  rt::Point global = from.parent() ? from.parent()->localToGlobal(local) : local;
  return to.parent() ? to.parent()->globalToLocal(global) : global;
}

void markerOnto(const SpritePtr& marker, const SpritePtr& part) {
  if (!marker || !part) return;
  rt::Point p = toParentSpace(*part, {part->x(), part->y()}, *marker);
  marker->setX(p.x);
  marker->setY(p.y);
}

void placeMarker(const SpritePtr& marker, rt::Point global) {
  rt::Point p = marker->parent() ? marker->parent()->globalToLocal(global) : global;
  marker->setX(p.x);
  marker->setY(p.y);
}

rt::Point regionOrigin(const SpritePtr& part, bool centre) {
  rt::DisplayObjectPtr region = part->hitArea() ? part->hitArea() : rt::DisplayObjectPtr(part);
  rt::Point p = region->localToGlobal({0, 0});
  if (centre) {
    p.x += region->width() / 2;
    p.y += region->height() / 2;
  }
  return p;
}

SlotData slotHere(const SpritePtr& part, int place, bool withCorrect) {
  // Places are stored as doubles beside the coordinates; whole numbers this small are exact, so
  // comparing two of them with == is sound.
  SlotData data{{"current", place}, {"originalX", part->x()}, {"originalY", part->y()}};
  if (withCorrect) data["correct"] = place;
  if (auto area = part->hitArea()) {
    data["originalHitAreaX"] = area->x();
    data["originalHitAreaY"] = area->y();
  }
  return data;
}

void moveToSlot(const SpritePtr& part, int slot, const Sprites& slots) {
  // A slot is named by its index in `slots`, and its place is the one recorded for that entry,
  // wherever that part stands now. Slot 2 means the original position of slots[2], even after
  // slots[2] has moved away.
  const SlotData& home = slotOf(slots[static_cast<size_t>(slot)]);
  slotOf(part)["current"] = slot;
  Transition::apply(part,
                    {{rt::TweenProp::X, home.at("originalX")}, {rt::TweenProp::Y, home.at("originalY")}});
  // The hit area is a separate object with its own position, so it has to be moved along with the
  // picture or clicks would land at the old place.
  if (auto area = part->hitArea(); area && home.contains("originalHitAreaX")) {
    Transition::apply(area, {{rt::TweenProp::X, home.at("originalHitAreaX")},
                             {rt::TweenProp::Y, home.at("originalHitAreaY")}});
  }
}

void placeShuffled(const Sprites& parts, int seed) {
  Xorshift generator(seed);
  const Sprites order = Utility::shuffle(parts, [&generator] { return generator.generatePercent(); });
  // With parts A, B, C shuffled to C, A, B, C goes to A's place, A to B's and B to C's.
  for (size_t j = 0; j < order.size(); ++j) moveToSlot(order[j], static_cast<int>(j), parts);
}

void checkHitAreas(const Sprites& parts, const std::string& what) {
  if (parts.empty()) return;
  // The first part sets what the others must match. In a mixed list, moveToSlot() would leave an
  // area behind when the slot's record has no area position.
  const bool first = static_cast<bool>(parts.front()->hitArea());
  for (const auto& part : parts)
    Assert(static_cast<bool>(part->hitArea()) == first,
           what + " " + partName(part) + ": either every part has a hit area or none has");
}

void checkTable(const SpriteLists& table, size_t rows, size_t columns, const std::string& what) {
  Assert(table.size() == rows,
         what + ": " + std::to_string(table.size()) + " rows for " + std::to_string(rows));
  for (size_t r = 0; r < table.size(); ++r) {
    Assert(table[r].size() == columns, what + ": row " + std::to_string(r) + " has " +
                                           std::to_string(table[r].size()) + " pictures for " +
                                           std::to_string(columns));
    checkParts(table[r], what + " row " + std::to_string(r));
  }
}

bool tableRight(const WeakLists& table) {
  for (const auto& row : table)
    for (const auto& weak : row)
      if (auto p = weak.lock(); p && p->enabled() != p->isCorrect) return false;
  return true;
}

}  // namespace qg
