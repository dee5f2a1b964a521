#pragma once
#include <memory>
#include <string>

#include "runtime/Sprite.h"
#include "shell/PlayerState.h"

namespace qg {

class Room;
class RoomSession;
class ShellNotice;

// The application shell: the way between the game's screens. It starts the game,
// plays one room at a time (a RoomSession), keeps the player's diamonds and finished
// rooms, moves on to the next room when one is left and tells the player, in short
// notices, when progress could not be read or written. Menus will hang off it.
struct AppShellOptions {
  int firstRoom = 1;
};

class AppShell : public rt::Sprite {
 public:
  using Options = AppShellOptions;
  explicit AppShell(Options options = Options());
  ~AppShell() override;

  void startRoom(int number);
  // The room on show, or none.
  std::shared_ptr<Room> room() const;
  int roomNumber() const { return _roomNumber; }
  const PlayerState& playerState() const { return _player; }
  bool gameFinished() const { return _finished; }
  const std::shared_ptr<ShellNotice>& notices() const { return _notices; }

  static std::string savePath(int roomNumber);
  static std::string playerStatePath();

 private:
  void begin();
  void onRoomReady();
  void onDiamondFound(int id);
  void leaveRoom();
  bool saveProgress();
  void showMessage(const std::string& text);

  Options _options;
  std::unique_ptr<RoomSession> _session;
  std::shared_ptr<ShellNotice> _notices;
  int _roomNumber = 0;
  bool _finished = false;
  PlayerState _player;
};

}  // namespace qg
