#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "escapes/puzzles/Puzzle.h"
#include "runtime/DisplayObject.h"

namespace qg {

class InteractiveSprite;

// Loose pieces dragged with the pointer, each onto its own place: let go less than
// SNAP_DISTANCE from it, a piece is set there for good (the piece hides, its place
// shows the same picture and takes no clicks); let go anywhere else, it jumps back
// to where it started. Solved when every place is shown.
//
// Presses, moves and releases are not clicks and record nothing. Setting a piece is
// the room's own input: it goes to `record` as the piece's scene code and object
// index, and a replay hands it back to replaySetting, which sets the piece again
// without the distance test, so a restored room keeps its mended window.
class DragPuzzle : public Puzzle {
 public:
  using Recorder = std::function<void(const std::vector<uint8_t>&)>;
  static constexpr double SNAP_DISTANCE = 15;

  DragPuzzle(Room& room, const Sprites& piecesToDrag, const Sprites& placedPieces, Action onSolved,
             std::string name, Predicate predicate, Recorder record);
  ~DragPuzzle() override;

  // A recorded setting: sets the loose piece it names. False when it names none (a
  // piece of another puzzle, one still hidden or already set).
  bool replaySetting(const std::vector<uint8_t>& payload);

 protected:
  void bindParts() override;
  void autoSolve() override;

 private:
  struct Piece {
    std::weak_ptr<InteractiveSprite> piece;
    std::weak_ptr<InteractiveSprite> place;
    rt::Point start;
    rt::Point grab;  // the piece's point less the pointer's, taken at the press
    bool takesPresses = false;
  };

  void press(size_t i, const rt::MouseEvent& event);
  void move(const rt::MouseEvent& event);
  void release();
  void endDrag();
  void set(size_t i);
  bool isLoose(size_t i) const;
  bool isSet(size_t i) const;
  bool allSet() const;
  bool roomAlive() const;
  std::vector<uint8_t> payloadOf(const InteractiveSprite& piece) const;

  std::vector<Piece> _pieces;
  Action _onSolved;
  std::string _name;
  Recorder _record;
  std::weak_ptr<bool> _alive;
  std::optional<size_t> _dragged;
  std::weak_ptr<rt::DisplayObject> _stage;
  rt::ListenerId _moveListener = 0;
  rt::ListenerId _releaseListener = 0;
};

}  // namespace qg
