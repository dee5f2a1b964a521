#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace qg {

class Room;
class InteractiveSprite;

// Plays a room headless from a small text script, through real hit tests, and checks
// it; at the end replays the room's record into a fresh room and compares.
//
//   room 1                        create room 1 (first line)
//   click Room1Main.well          click the centre of the object's click region
//   click Room13Main.left X Y     click the object at canvas X Y
//   item bucketRope               click the inventory slot holding this item
//   back                          click the back button
//   tap                           click the dialogue box
//   drag Room12Window.piece1 X Y  press on the object, move, release at canvas X Y
//   drag OBJ onto TARGET          ... release at the centre of TARGET's bounds
//   shot FILE                     write the screen as the window shows it to FILE (PNG)
//   expect message TEXT           TEXT was announced since the last expect
//   expect finished               the room dispatched its exit event
//   expect diamond N              diamond N was found
//   expect step K done            walkthrough step K is done
class Walker {
 public:
  struct Result {
    bool ok = false;
    std::string reason;
    int inputs = 0;
    int messages = 0;
  };

  Walker();
  ~Walker();
  // Runs a whole script; prints through `out` as it goes.
  Result run(const std::string& script);
  std::function<void(const std::string&)> out;  // none: nothing is written
  // Runs each press of the mouse (down and up, or a drag's down, moves and up); a
  // benchmark times the presses through it.
  std::function<void(const std::function<void()>&)> press = [](const std::function<void()>& p) { p(); };
  // Builds the room a script names and puts it on the stage; none: the game builds it
  // (a benchmark opens it through the shell's room session, which saves every input).
  std::function<std::shared_ptr<Room>(int number)> open;
  // False: a run ends after its last line, without replaying the record.
  bool replayCheck = true;
  // The record the walk must make (see PinnedRecord); none: it is not compared.
  std::optional<std::vector<uint8_t>> pinned;

  const std::shared_ptr<Room>& room() const { return _room; }

 private:
  std::shared_ptr<Room> createRoom(int number);
  void listen(Room& room);
  void command(const std::vector<std::string>& words, const std::string& line);
  void clickObject(const std::shared_ptr<InteractiveSprite>& target, const std::string& label);
  void clickItem(const std::shared_ptr<InteractiveSprite>& item, const std::string& label);
  void clickNode(rt::DisplayObject& node, rt::DisplayObject& region, const std::string& label);
  void clickAt(rt::DisplayObject& node, rt::Point at, const std::string& label);
  static rt::DisplayObject& canvasOf(rt::DisplayObject& object);
  void settle();
  std::shared_ptr<InteractiveSprite> findObject(const std::string& dotted) const;
  void expect(const std::vector<std::string>& words, const std::string& line);
  void shoot(const std::string& file, const std::string& line);
  void checkReplay();
  void checkPinned();
  [[noreturn]] void fail(const std::string& reason);

  int _roomNumber = 0;
  std::shared_ptr<Room> _room;
  int _messages = 0;                      // every message, for the count
  std::vector<std::string> _sinceExpect;  // since the last expect
  std::vector<int> _diamonds;
  bool _finished = false;
};

}  // namespace qg
