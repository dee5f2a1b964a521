#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "escapes/RoomRegistration.h"

namespace qg {

class Room;
class Skin;
class RoomRegistry;
class StepMarks;

// Room creation and walkthrough steps: every room's step texts (as the rooms were
// installed) and the state of each step of the current room (0 open, -1 done by the
// player, 1 revealed).
class Game {
 public:
  static int currentRoom;
  static const std::vector<std::vector<std::string>>& answerAry();

  // The current room's step states, which a room and its inventory mark; the statics
  // below reach them by the names the rest of the game knows.
  static StepMarks& steps();
  static void setCurAnsState();
  static const std::vector<int>& getCurAnswerState();
  static void passAnswer(unsigned index);
  static void getAnswer(unsigned index);

  // The three trigger tables.
  static void markByMessage(const std::string& message);
  static void markByAdd(const std::string& assetId);
  static void markByRemoval(const std::string& assetId);
  // What the tables listen for (for checks): gameplay messages, and item asset ids.
  static std::vector<std::string> messageTriggerKeys();
  static std::vector<std::string> itemTriggerKeys();

  // The game's rooms, which sit above the engine: the game installs them once at start-up
  // (a test may install its own); until then the engine knows no room.
  static void installRooms(std::shared_ptr<const RoomRegistry> rooms);
  static const RoomRegistry& rooms();

  // Room creation, by qualified name through the installed rooms.
  using RoomFactory = qg::RoomFactory;
  static const RoomFactory* findRoom(const std::string& qualifiedName);
  using RoomReady = std::function<void(const std::shared_ptr<Room>&)>;
  using RoomFailed = std::function<void(const std::string& reason)>;
  static void createRoom(const std::string& prefix, int roomNumber, const std::shared_ptr<Skin>& skin,
                         RoomReady onRoomReady, RoomFailed onFailure = nullptr);
  static bool roomClassExists(const std::string& prefix, int roomNumber);

 private:
  static std::shared_ptr<const RoomRegistry> _rooms;
};

}  // namespace qg
