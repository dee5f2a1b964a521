/*
 * Turns a room prefix and number into a built room and answers step queries about the current one.
 * createRoom resets the step marks, then either loads the room's package and builds when that
 * reports, or builds at once without one. Room classes, step lists and trigger tables are looked
 * up in the registry given to installRooms, so that call has to come first for a room to get its
 * own class and steps. Current room, registry and step marks are static, so one room is current at
 * a time.
 */
#include "escapes/Game.h"

#include <exception>
#include <utility>

#include "core/Platform.h"
#include "escapes/LevelNumber.h"
#include "escapes/Room.h"
#include "escapes/RoomRegistry.h"
#include "escapes/Skin.h"
#include "escapes/StepMarks.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "util/FileUtility.h"
#include "util/UtilSettings.h"
#include "util/Utility.h"
#include "util/packageFormats/LibraryPackage.h"
#include "util/packageFormats/PackageErrorEvent.h"

namespace qg {

namespace {

constexpr const char* SPECIAL_CLASS = "RoomSpecial";
// Step lists are counted from 1, so the special room reads index 15 of the lists, whatever its own
// number is.
constexpr int SPECIAL_STEP_LIST = 16;
// Keeps special seeds apart from those of ordinary rooms numbered up to 100: special room 1 is
// seeded with 101, ordinary room 1 with 1.
constexpr int SPECIAL_SEED_BASE = 100;

// One room creation in progress.
struct Creation {
  std::string prefix;
  std::string className;
  int roomNumber = 0;
  std::shared_ptr<Skin> skin;
  Game::RoomReady onRoomReady;
  Game::RoomFailed onFailure;

  bool special() const { return className == SPECIAL_CLASS; }
};

// Packages being loaded for a room; each is let go when it reports.
std::vector<IPackagePtr>& pendingPackages() {
  // The listeners hold a package only weakly, so this list is the owner that keeps it alive
  // between load and its report.
  static std::vector<IPackagePtr> pending;
  return pending;
}

void letGo(const IPackagePtr& package) {
  std::erase(pendingPackages(), package);
}

// In the debugger runtime only, the End key finishes the room while it is on the stage.
void listenForDeveloperKey(const RoomPtr& room) {
  auto keyListener = std::make_shared<rt::ListenerId>(0);
  auto heardOn = std::make_shared<std::weak_ptr<rt::DisplayObject>>();
  // The room holds these listeners, so a strong pointer in them would keep the room alive.
  std::weak_ptr<Room> weakRoom = room;
  room->addEventListener(rt::EventType::ADDED_TO_STAGE, [weakRoom, keyListener, heardOn](rt::Event&) {
    auto stage = rt::Runtime::get().stagePtr();
    // A second add without a removal between would overwrite the id and leave the first key
    // listener on the stage.
    if (auto old = heardOn->lock()) old->removeEventListener(*keyListener);
    *heardOn = stage;
    *keyListener = stage->addEventListener(rt::EventType::KEY_DOWN, [weakRoom](rt::Event& event) {
      auto& key = static_cast<rt::KeyboardEvent&>(event);
      auto target = weakRoom.lock();
      if (target && !target->wasDisposed() && key.keyCode == rt::Key::END && rt::Runtime::get().isDebugger())
        target->finishRoom();
    });
  });
  room->addEventListener(rt::EventType::REMOVED_FROM_STAGE, [keyListener, heardOn](rt::Event&) {
    if (auto stage = heardOn->lock()) stage->removeEventListener(*keyListener);
    heardOn->reset();
  });
}

// Looks the class up by prefix and number and falls back to a plain Room, so an unregistered room
// still opens.
RoomPtr constructRoom(const Creation& c, const IPackagePtr& package) {
  const std::string qualifiedName = c.prefix + std::to_string(c.roomNumber);
  const int seed = c.special() ? SPECIAL_SEED_BASE + c.roomNumber : c.roomNumber;
  if (const Game::RoomFactory* factory = Game::findRoom(qualifiedName)) return (*factory)(package, seed);
  rt::Log::write("NOTE(Varnek): Room class doesn't exist - " + qualifiedName);
  return std::make_shared<Room>(package, seed);
}

RoomPtr buildRoom(const Creation& c, const IPackagePtr& package) {
  RoomPtr room = constructRoom(c, package);
  room->setRoomNumber(c.roomNumber);
  room->levelNumber()->setLevel(c.special() ? LevelNumber::LEVEL_SPECIAL : c.roomNumber);
  listenForDeveloperKey(room);
  room->setSkin(c.skin);
  return room;
}

void reportFailure(const Creation& c, const std::string& reason) {
  rt::Log::write("NOTE(Varnek): Room " + c.prefix + std::to_string(c.roomNumber) +
                 " could not be built: " + reason);
  Utility::execute(c.onFailure, reason);
}

// The room is built once the package has loaded; a package that cannot be read, or a
// room that fails to build from it, is reported to the caller instead.
void loadPackageThenBuild(const Creation& c, const std::string& file) {
  auto package = std::make_shared<LibraryPackage>();
  package->setReadAside(UtilSettings::readsRoomLibrariesAside);
  // Captured weakly because the package owns these listeners; a shared pointer would make it own
  // itself.
  std::weak_ptr<LibraryPackage> weak = package;
  // Stored before load is called, so a package that reports straight away is already in the list
  // when letGo erases it.
  pendingPackages().push_back(package);
  package->addEventListener(IPackage::COMPLETE, [c, weak](rt::Event&) {
    IPackagePtr loaded = weak.lock();
    if (!loaded) return;
    loaded->removeAllListeners();
    letGo(loaded);
    RoomPtr room;
    try {
      room = buildRoom(c, loaded);
    } catch (const std::exception& error) {
      loaded->dispose();
      reportFailure(c, error.what());
      return;
    }
    // Called outside the try, so an exception from the caller's own code is not reported as a
    // failed build.
    Utility::execute(c.onRoomReady, room);
  });
  package->addEventListener(PackageErrorEvent::IO_ERROR, [c, weak](rt::Event& event) {
    IPackagePtr failed = weak.lock();
    if (!failed) return;
    failed->removeAllListeners();
    letGo(failed);
    failed->dispose();
    reportFailure(c, static_cast<PackageErrorEvent&>(event).text);
  });
  package->load(Platform::resolvePath(file));
}

}  // namespace

int Game::currentRoom = 1;
std::shared_ptr<const RoomRegistry> Game::_rooms;

void Game::installRooms(std::shared_ptr<const RoomRegistry> rooms) {
  _rooms = std::move(rooms);
  steps().useRooms(_rooms);
}

StepMarks& Game::steps() {
  static StepMarks marks;
  return marks;
}

// Before any install this gives an empty registry, so callers get a valid reference and simply
// find nothing.
const RoomRegistry& Game::rooms() {
  static const RoomRegistry none;
  return _rooms ? *_rooms : none;
}

const std::vector<std::vector<std::string>>& Game::answerAry() {
  return rooms().stepLists();
}

// Null both for an unknown name and for a registration without a factory. The pointer leads into
// the installed registry, so use it before another is installed.
const Game::RoomFactory* Game::findRoom(const std::string& qualifiedName) {
  const RoomRegistration* room = rooms().find(qualifiedName);
  return room && room->factory ? &room->factory : nullptr;
}

void Game::setCurAnsState() {
  const auto& lists = answerAry();
  // A number without a step list (below 1 or past the secret room) gets no steps.
  const bool known = currentRoom >= 1 && currentRoom <= int(lists.size());
  steps().reset(known ? lists[currentRoom - 1].size() : 0);
}

const std::vector<int>& Game::getCurAnswerState() {
  return steps().states();
}

void Game::passAnswer(unsigned index) {
  steps().pass(index);
}

void Game::getAnswer(unsigned index) {
  steps().reveal(index);
}

void Game::markByMessage(const std::string& message) {
  steps().markByMessage(message);
}

void Game::markByAdd(const std::string& assetId) {
  steps().markByAdd(assetId);
}

void Game::markByRemoval(const std::string& assetId) {
  steps().markByRemoval(assetId);
}

std::vector<std::string> Game::messageTriggerKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, steps] : rooms().byMessage()) keys.push_back(key);
  return keys;
}

// An asset id present in both tables comes out twice, as the two are joined without a check.
std::vector<std::string> Game::itemTriggerKeys() {
  std::vector<std::string> keys;
  for (const auto* table : {&rooms().byAdd(), &rooms().byRemoval()})
    for (const auto& [key, steps] : *table) keys.push_back(key);
  return keys;
}

bool Game::roomClassExists(const std::string& prefix, int roomNumber) {
  return findRoom(prefix + std::to_string(roomNumber)) != nullptr;
}

// With prefix "escapes::Room" and number 3, the file is Rooms/Room3 plus the extension, while the
// class is looked up as escapes::Room3.
void Game::createRoom(const std::string& prefix, int roomNumber, const std::shared_ptr<Skin>& skin,
                      RoomReady onRoomReady, RoomFailed onFailure) {
  const auto separator = prefix.find("::");
  Creation c{prefix,
             separator == std::string::npos ? prefix : prefix.substr(separator + 2),
             roomNumber,
             skin,
             std::move(onRoomReady),
             std::move(onFailure)};
  const std::string file = "Rooms/" + c.className + std::to_string(roomNumber) + LibraryPackage::EXTENSION;

  // setCurAnsState reads currentRoom, so it is set first; both come before the build so that the
  // room starts with its steps reset.
  currentRoom = c.special() ? SPECIAL_STEP_LIST : roomNumber;
  setCurAnsState();

  if (FileUtility::isSupported() && Platform::fileExists(file)) {
    loadPackageThenBuild(c, file);
    return;
  }
  rt::Log::write("NOTE(Varnek): Room package doesn't exist - " + file);
  // Without a package the room is built in this same call, so onRoomReady runs before createRoom
  // returns.
  Utility::execute(c.onRoomReady, buildRoom(c, nullptr));
}

}  // namespace qg
