#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "escapes/EngineTypes.h"
#include "escapes/Game.h"

namespace qg {

class Room;

// The game's entry for the application shell: start-up (language, fonts,
// configuration) and room creation by number, with the registry of room classes.
class GameMain {
 public:
  static constexpr const char* CLASS_PREFIX = "corvelstudio.game::Room";
  static constexpr const char* CLASS_SPECIAL_PREFIX = "corvelstudio.game::RoomSpecial";
  static constexpr int SPECIAL_ROOM = 666;
  static constexpr int DIAMOND_1 = 0, DIAMOND_2 = 1, DIAMOND_3 = 2, DIAMOND_4 = 3, DIAMOND_5 = 4,
                       DIAMOND_6 = 5, DIAMOND_7 = 6, DIAMOND_8 = 7, DIAMOND_9 = 8, DIAMOND_10 = 9,
                       DIAMOND_11 = 10, DIAMOND_12 = 11, DIAMOND_13 = 12, DIAMOND_14 = 13, DIAMOND_15 = 14;

  using RoomFactory = std::function<std::shared_ptr<Room>(IPackagePtr packageBacking, int seed)>;

  static void init();
  static void createRoom(int roomNumber, Game::RoomReady onRoomReady, Game::RoomFailed onFailure = nullptr);
  static bool doesRoomExist(int roomNumber);
  static bool doesRoomSpecialExist(int roomNumber);

  // The registry: qualified name ("corvelstudio.game::Room1") -> factory.
  static void registerRoom(const std::string& qualifiedName, RoomFactory factory);
  static const RoomFactory* findRoom(const std::string& qualifiedName);
  static void clearRegistry();  // tests

 private:
  static std::map<std::string, RoomFactory>& registry();
};

}  // namespace qg
