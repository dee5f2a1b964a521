/*
 * Runs a puzzle in which loose pieces are dragged to their places. A press on a piece starts a
 * drag and hooks the stage, moves carry the piece, and the release either sets it or sends it back
 * to its start. Player, replay and developer shortcut all set pieces through set(), which hides
 * the piece, shows its place and reports the solution once. No separate flag tells that a piece is
 * set: the enabled state of its place does.
 */
#include "rooms/room12/DragPuzzle.h"

#include <cmath>

#include "core/Assert.h"
#include "core/Configuration.h"
#include "escapes/Room.h"
#include "export/objects/InteractiveSprite.h"
#include "util/MathUtility.h"
#include "util/Utility.h"

namespace qg {

namespace {
rt::Point pointOf(const rt::DisplayObject& object) {
  return {object.x(), object.y()};
}
}  // namespace

// Pieces pair with places by index, so both lists need the same order as well as the same length.
DragPuzzle::DragPuzzle(Room& room, const Sprites& piecesToDrag, const Sprites& placedPieces, Action onSolved,
                       std::string name, Predicate predicate, Recorder record)
    : Puzzle(room, std::move(predicate)),
      _onSolved(std::move(onSolved)),
      _name(std::move(name)),
      _record(std::move(record)),
      _alive(room.aliveToken()) {
  Assert(piecesToDrag.size() == placedPieces.size(), "actionDragPuzzle: every piece needs its own place");
  for (size_t i = 0; i < piecesToDrag.size(); ++i) {
    Assert(piecesToDrag[i] && placedPieces[i], "actionDragPuzzle: a piece or a place is missing");
    _pieces.push_back({piecesToDrag[i], placedPieces[i], {}, {}, false});
  }
}

// The listeners sit on the stage, not on the puzzle, so they are taken off here.
DragPuzzle::~DragPuzzle() {
  endDrag();
}

void DragPuzzle::bindParts() {
  std::weak_ptr<DragPuzzle> weak = self<DragPuzzle>();
  for (size_t i = 0; i < _pieces.size(); ++i) {
    auto piece = _pieces[i].piece.lock();
    // The predicate is asked at binding. A piece bound while it fails gets no press listener and
    // never counts as loose, so replay passes it over too.
    if (Room::evaluatePredicate(predicate())) {
      _pieces[i].start = pointOf(*piece);
      _pieces[i].takesPresses = true;
      // The piece holds its puzzle: the puzzle lives as long as its pieces.
      piece->addEventListener(rt::EventType::MOUSE_DOWN, [puzzle = self<DragPuzzle>(), i](rt::Event& e) {
        puzzle->press(i, static_cast<rt::MouseEvent&>(e));
      });
    }
    // Holds the puzzle weakly, unlike the press listener, and sets all loose pieces, not just this
    // one.
    debugTrigger(piece, [weak, i] {
      auto puzzle = weak.lock();
      if (puzzle && puzzle->isLoose(i)) puzzle->autoSolve();
    });
  }
}

// ---------------------------------------------------------------- the drag

void DragPuzzle::press(size_t i, const rt::MouseEvent& event) {
  auto piece = _pieces[i].piece.lock();
  if (!roomAlive() || !isLoose(i) || !piece->stage() || !piece->parent()) return;
  // Ends a drag whose release never arrived; otherwise its two listeners would stay on the stage
  // when their ids are overwritten.
  endDrag();
  rt::DisplayObject& stage = *piece->stage();
  const rt::Point at = piece->parent()->globalToLocal({event.stageX, event.stageY});
  // Offset from pointer to corner in the parent's coordinates: a corner at 100, 50 pressed at 130,
  // 70 gives -30, -20, and a pointer at 200, 90 then puts the corner at 170, 70.
  _pieces[i].grab = {piece->x() - at.x, piece->y() - at.y};
  _dragged = i;
  _stage = stage.weak_from_this();
  std::weak_ptr<DragPuzzle> weak = self<DragPuzzle>();
  // Listening on the stage keeps the drag going when the pointer runs off the piece.
  _moveListener = stage.addEventListener(rt::EventType::MOUSE_MOVE, [weak](rt::Event& e) {
    if (auto puzzle = weak.lock()) puzzle->move(static_cast<rt::MouseEvent&>(e));
  });
  _releaseListener = stage.addEventListener(rt::EventType::MOUSE_UP, [weak](rt::Event&) {
    if (auto puzzle = weak.lock()) puzzle->release();
  });
}

// The grab point stays under the pointer; the corner never leaves the scene.
void DragPuzzle::move(const rt::MouseEvent& event) {
  if (!_dragged || !roomAlive()) return endDrag();
  const Piece& dragged = _pieces[*_dragged];
  auto piece = dragged.piece.lock();
  if (!piece || !piece->parent()) return endDrag();
  const rt::Point at = piece->parent()->globalToLocal({event.stageX, event.stageY});
  // Only the corner is held inside, so a piece may still reach past the right or bottom edge.
  piece->setX(MathUtility::clamp(at.x + dragged.grab.x, 0.0, double(Configuration::sceneWidth)));
  piece->setY(MathUtility::clamp(at.y + dragged.grab.y, 0.0, double(Configuration::sceneHeight)));
}

void DragPuzzle::release() {
  // Copied first, because endDrag() clears it.
  const std::optional<size_t> dragged = _dragged;
  endDrag();
  if (!dragged || !roomAlive() || !isLoose(*dragged)) return;
  const size_t i = *dragged;
  auto piece = _pieces[i].piece.lock();
  auto place = _pieces[i].place.lock();
  // Measured corner to corner and strictly less: a piece exactly SNAP_DISTANCE away goes back.
  if (std::hypot(piece->x() - place->x(), piece->y() - place->y()) < SNAP_DISTANCE) return set(i);
  piece->setX(_pieces[i].start.x);
  piece->setY(_pieces[i].start.y);
  room().announce(_name + ".returned." + piece->name());
}

// Harmless when no drag is running, so callers need not check first.
void DragPuzzle::endDrag() {
  _dragged.reset();
  if (auto stage = _stage.lock()) {
    stage->removeEventListener(_moveListener);
    stage->removeEventListener(_releaseListener);
  }
  _stage.reset();
  _moveListener = _releaseListener = 0;
}

// ---------------------------------------------------------------- setting a piece

void DragPuzzle::set(size_t i) {
  auto piece = _pieces[i].piece.lock();
  auto place = _pieces[i].place.lock();
  // Recorded before anything changes; the room is checked again because the recorder is a
  // callback.
  if (_record) _record(payloadOf(*piece));
  if (!roomAlive()) return;
  piece->setX(place->x());
  piece->setY(place->y());
  room().changeEnabledState(piece, false);
  // This makes isSet() true, so it has to come before allSet() is asked.
  room().changeEnabledState(place, true);
  mouseOff(place);
  room().announce(_name + ".placed." + piece->name());
  if (!solved() && allSet()) {
    // Marked before the callback runs, so a call back into the puzzle from there finds it solved.
    markSolved();
    Utility::execute(_onSolved);
  }
}

// Sets the piece the record names without regard to distance; false means no piece matches or the
// match is not loose.
bool DragPuzzle::replaySetting(const std::vector<uint8_t>& payload) {
  for (size_t i = 0; i < _pieces.size(); ++i) {
    auto piece = _pieces[i].piece.lock();
    if (!piece || payloadOf(*piece) != payload) continue;
    if (!roomAlive() || !isLoose(i)) return false;
    set(i);
    return true;
  }
  return false;
}

// Developers only: every piece not yet set is set, in list order.
void DragPuzzle::autoSolve() {
  endDrag();
  // Both checks are repeated each round, since setting a piece runs callbacks that may change the
  // room.
  for (size_t i = 0; i < _pieces.size(); ++i)
    if (roomAlive() && isLoose(i)) set(i);
}

// ---------------------------------------------------------------- state

// Shown, taking presses, not yet set: a piece the player can drag.
bool DragPuzzle::isLoose(size_t i) const {
  auto piece = _pieces[i].piece.lock();
  return piece && _pieces[i].takesPresses && piece->enabled() && !isSet(i);
}

bool DragPuzzle::isSet(size_t i) const {
  auto place = _pieces[i].place.lock();
  return place && place->enabled();
}

// A place that no longer exists counts as not set, so the puzzle then stays unsolved.
bool DragPuzzle::allSet() const {
  for (size_t i = 0; i < _pieces.size(); ++i)
    if (!isSet(i)) return false;
  return true;
}

bool DragPuzzle::roomAlive() const {
  // The token is tested first: once it has expired, room() must not be touched.
  return !_alive.expired() && !room().wasDisposed();
}

// The piece as a click would name it: its scene code and its object index.
std::vector<uint8_t> DragPuzzle::payloadOf(const InteractiveSprite& piece) const {
  // Both numbers must fit in one byte. The scene's position in the room is part of the code, so
  // reordering scenes changes what a stored record means.
  const auto& scenes = room().scenes();
  for (size_t s = 0; s < scenes.size(); ++s)
    if (scenes[s]->name() == piece.documentName)
      return {uint8_t(s + InputRecord::CODE_SCENE_OFFSET), uint8_t(piece.index)};
  return {};
}

}  // namespace qg
