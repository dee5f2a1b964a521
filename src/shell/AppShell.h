#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "shell/PlayerState.h"

namespace qg {

class Room;
class OverlayView;

// The application shell: starts the game, runs one room at a time with its overlay,
// keeps each room's input record as its save and the player's diamonds and finished
// rooms, and moves on to the next room when one is left. Menus and popups will hang
// off the seams below.
struct AppShellOptions {
  int firstRoom = 1;
};

class AppShell : public rt::Sprite {
 public:
  using Options = AppShellOptions;
  explicit AppShell(Options options = Options());
  ~AppShell() override;

  void startRoom(int number);
  const std::shared_ptr<Room>& room() const { return _room; }
  int roomNumber() const { return _roomNumber; }
  const PlayerState& playerState() const { return _player; }
  bool gameFinished() const { return _finished; }

  static std::string savePath(int roomNumber);
  static std::string playerStatePath();

 private:
  void begin();
  void onRoomReady(const std::shared_ptr<Room>& room, int number);
  // False when the save was played only in part: the room must be built again.
  void restore(Room& room, int number);
  void keepSaveAside(const std::string& path, int number, const std::string& problem);
  void closeRoom();
  void onRoomChanged();
  void onDiamondFound(int id);
  void onRoomFinished();
  void leaveRoom();
  void showMessage(const std::string& text);
  void updateCounters();

  Options _options;
  std::shared_ptr<Room> _room;
  std::shared_ptr<OverlayView> _overlay;
  int _roomNumber = 0;
  bool _restoring = false;
  bool _leaving = false;
  bool _finished = false;
  PlayerState _player;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace qg
