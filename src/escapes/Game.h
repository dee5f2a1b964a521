#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg {

class Room;
class Skin;
class IPackage;

// Room creation and walkthrough steps: every room's step texts and the state of each step of the
// current room (0 open, -1 done by the player, 1 revealed).
class Game {
 public:
  static int currentRoom;
  static const std::vector<std::vector<std::string>>& answerAry();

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

  // Room creation. The room classes are found through a lookup that the game installs
  // at start-up (GameMain's registry), since the rooms sit above the engine.
  using RoomFactory =
      std::function<std::shared_ptr<Room>(std::shared_ptr<IPackage> packageBacking, int seed)>;
  using RoomLookup = std::function<const RoomFactory*(const std::string& qualifiedName)>;
  static void setRoomLookup(RoomLookup lookup);
  static const RoomFactory* findRoom(const std::string& qualifiedName);
  using RoomReady = std::function<void(const std::shared_ptr<Room>&)>;
  using RoomFailed = std::function<void(const std::string& reason)>;
  static void createRoom(const std::string& prefix, int roomNumber, const std::shared_ptr<Skin>& skin,
                         RoomReady onRoomReady, RoomFailed onFailure = nullptr);
  static bool roomClassExists(const std::string& prefix, int roomNumber);

 private:
  static std::vector<int> _curAnswerState;
  static RoomLookup _roomLookup;
};

}  // namespace qg
