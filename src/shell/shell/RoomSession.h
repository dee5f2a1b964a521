#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/FileWriter.h"

namespace qg {

class Room;
class OverlayView;

// One room while it is played: builds it with its overlay, restores it from its save
// (the room's input record), saves it after every input and reports its diamonds and
// its exit. A save is handed to the runtime's file writer, so the press goes on at once;
// closing the session waits until the room's last save is on the disk. A save over rt::Files::MAX_SAVE_BYTES
// is unusable, kept aside as a damaged one is; a stop request ends a restore at once and leaves the save as
// it was. The shell above decides what comes before and after.
class RoomSession {
 public:
  struct Hooks {
    std::function<void()> ready;                     // the room is on show
    std::function<void()> restored;                  // its save replayed (or none there)
    std::function<void(const std::string&)> failed;  // it cannot be built (why)
    std::function<void(int)> diamondFound;           // a diamond not found before
    std::function<void()> finished;                  // left through its exit, once
    std::function<void(const std::string&)> notice;  // a notice line key for the player
  };

  RoomSession(int number, Hooks hooks);
  ~RoomSession();
  RoomSession(const RoomSession&) = delete;
  RoomSession& operator=(const RoomSession&) = delete;

  // Builds the room (its package loads on a later turn) into parent, marks the diamonds
  // found on earlier visits and restores the save.
  void open(rt::DisplayObject& parent, const std::set<int>& foundDiamonds);
  // Takes the room off and lets it go, its last save on the disk first.
  void close();
  // A finished room starts afresh next time; call it only once its finish is safely
  // recorded elsewhere. The save is removed by the file writer, in its turn after any
  // save still on its way; a save that stays is logged.
  void forgetSave();
  void showDiamondCount(size_t count);

  int number() const { return _number; }
  const std::shared_ptr<Room>& room() const { return _room; }
  const std::shared_ptr<OverlayView>& overlay() const { return _overlay; }
  static std::string savePath(int roomNumber);

 private:
  void onReady(const std::shared_ptr<Room>& room, rt::DisplayObject& parent, const std::set<int>& found);
  void restore();
  void keepSaveAside(const std::string& problem);
  void save();
  void onFinished();

  int _number;
  Hooks _hooks;
  std::string _savePath;
  std::shared_ptr<const rt::FileWriter::Done> _saveReport;  // made once: a save allocates nothing for it
  std::shared_ptr<Room> _room;
  std::shared_ptr<OverlayView> _overlay;
  bool _restoring = false;
  bool _saveHeld = false;  // a restore cut short by a stop request: the room is behind its save
  bool _leaving = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
