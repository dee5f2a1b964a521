#pragma once
// What several puzzles do with their parts: placing a marker, the slots of the swap
// puzzles, a part's turn count, tables of pictures.
#include <map>
#include <string>

#include "escapes/EngineTypes.h"
#include "escapes/PartRefs.h"
#include "runtime/DisplayObject.h"

namespace qg {

// A swap or shuffle part's `data`: "correct", "current", "originalX", "originalY" and,
// with a hit area, "originalHitAreaX", "originalHitAreaY".
using SlotData = std::map<std::string, double>;

// A turning or sliding part's `data`: a count of steps or a kind.
int turnsOf(const SpritePtr& part);
SlotData& slotOf(const SpritePtr& part);

// Where a point of `from`'s parent space lies in `to`'s parent space.
rt::Point toParentSpace(const rt::DisplayObject& from, rt::Point local, const rt::DisplayObject& to);
// Puts the marker's origin on the part's origin.
void markerOnto(const SpritePtr& marker, const SpritePtr& part);
// Puts the marker's origin on a point of the screen.
void placeMarker(const SpritePtr& marker, rt::Point global);
// The origin of a part's click region (its hit area, else the part) on the screen.
rt::Point regionOrigin(const SpritePtr& part, bool centre);

// A swap or shuffle part's slot record, taken where the part stands now.
SlotData slotHere(const SpritePtr& part, int place, bool withCorrect);
// Moves a part at once to the slot of `slots[slot]` and notes it as its current one.
void moveToSlot(const SpritePtr& part, int slot, const Sprites& slots);
// The seeded start: a shuffled copy of the list, entry j going to slot j.
void placeShuffled(const Sprites& parts, int seed);
void checkHitAreas(const Sprites& parts, const std::string& what);

// A table of pictures: `rows` lists of `columns` pictures each.
void checkTable(const SpriteLists& table, size_t rows, size_t columns, const std::string& what);
// Every picture shown exactly when the document marks it correct.
bool tableRight(const WeakLists& table);

}  // namespace qg
