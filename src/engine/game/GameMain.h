#pragma once
#include <memory>
#include <string>

#include "escapes/EngineTypes.h"
#include "escapes/Game.h"

namespace qg {

class Room;
class RoomRegistry;

// The game's entry for the application shell: start-up (language, fonts,
// configuration) and room creation by number, through the rooms installed in the engine.
class GameMain {
 public:
  static constexpr const char* CLASS_PREFIX = "corvelstudio.game::Room";
  static constexpr const char* CLASS_SPECIAL_PREFIX = "corvelstudio.game::RoomSpecial";
  static constexpr int SPECIAL_ROOM = 666;
  static constexpr int FIRST_ROOM = 1, LAST_ROOM = 15;  // the rooms played in order
  static constexpr int DIAMOND_1 = 0, DIAMOND_2 = 1, DIAMOND_3 = 2, DIAMOND_4 = 3, DIAMOND_5 = 4,
                       DIAMOND_6 = 5, DIAMOND_7 = 6, DIAMOND_8 = 7, DIAMOND_9 = 8, DIAMOND_10 = 9,
                       DIAMOND_11 = 10, DIAMOND_12 = 11, DIAMOND_13 = 12, DIAMOND_14 = 13, DIAMOND_15 = 14;

  using RoomFactory = Game::RoomFactory;

  static void init();
  // Whether the game's data (configuration, line files, art) is where the game looks for
  // it; when not, says on standard error where it looked.
  static bool dataFound();
  static void createRoom(int roomNumber, Game::RoomReady onRoomReady, Game::RoomFailed onFailure = nullptr);
  static bool doesRoomExist(int roomNumber);
  static bool doesRoomSpecialExist(int roomNumber);
  // The secret room a number from SPECIAL_ROOM up selects (666 is secret room 1).
  static int specialRoomIndex(int roomNumber) { return roomNumber - SPECIAL_ROOM + 1; }
  // Whether createRoom builds a room of the game's own for that number, secret or not.
  static bool isPlayableRoom(int roomNumber);

  // The rooms, as the game installs them at start-up (the rooms sit above the engine);
  // kept by the engine (Game::installRooms).
  static void installRooms(std::shared_ptr<const RoomRegistry> rooms);
  static const RoomFactory* findRoom(const std::string& qualifiedName);
  // The qualified name of a room number (666 and up: the secret rooms).
  static std::string qualifiedName(int roomNumber);
};

}  // namespace qg
