/*
 * Starts the game and maps room numbers to the factories that build the rooms. init sets the
 * language, the fonts and then the configuration; createRoom turns a number into a name prefix and
 * an index and leaves the building to Game, which finds factories through the callback set in
 * registry. The registry and the installed list are function-local statics: clearRegistry rebuilds
 * the first from the second, so a room added by registerRoom alone is gone afterwards.
 */
#include "game/GameMain.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/Configuration.h"
#include "core/Platform.h"
#include "escapes/Room.h"
#include "game/GameFonts.h"
#include "game/GameSkin.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "util/FileError.h"
#include "util/FileUtility.h"

namespace qg {

namespace {

constexpr const char* FALLBACK_LANGUAGE = "English";

// The sixteen room names of the game; only these can be registered. A name without an
// installed script builds the plain Room.
const std::array<const char*, 16>& knownRooms() {
  static const std::array<const char*, 16> rooms = {
      "corvelstudio.game::Room1",        "corvelstudio.game::Room2",  "corvelstudio.game::Room3",
      "corvelstudio.game::Room4",        "corvelstudio.game::Room5",  "corvelstudio.game::Room6",
      "corvelstudio.game::Room7",        "corvelstudio.game::Room8",  "corvelstudio.game::Room9",
      "corvelstudio.game::Room10",       "corvelstudio.game::Room11", "corvelstudio.game::Room12",
      "corvelstudio.game::Room13",       "corvelstudio.game::Room14", "corvelstudio.game::Room15",
      "corvelstudio.game::RoomSpecial1",
  };
  return rooms;
}

bool isKnownRoom(const std::string& qualifiedName) {
  for (const char* name : knownRooms())
    if (qualifiedName == name) return true;
  return false;
}

// Loads and activates a line file; false when it cannot be read.
bool activateLanguage(const std::string& name) {
  // Only FileError is turned into false; another exception would pass through init to its caller.
  try {
    Language::shared().loadLanguage(name, Platform::resolvePath("Text/" + name + ".yaml"));
  } catch (const FileError& error) {
    rt::Log::write("NOTE(Varnek): can't load the language " + name + ": " + error.what());
    return false;
  }
  Language::shared().setActiveLanguage(name);
  return true;
}

// The device's language when the game has its lines, English otherwise.
void loadDeviceLanguage() {
  auto found = Language::names.find(Language::queryCurrentLanguageCode());
  // A language listed with an empty name counts as one without lines.
  const std::string name =
      found == Language::names.end() || found->second.empty() ? FALLBACK_LANGUAGE : found->second;
  // If English itself has just failed, a second try would only log the same error again.
  if (activateLanguage(name) || name == FALLBACK_LANGUAGE) return;
  activateLanguage(FALLBACK_LANGUAGE);
}

}  // namespace

// Two files stand for the whole folder: the configuration and the fallback's lines, which
// loadDeviceLanguage relies on when another language fails.
bool GameMain::dataFound() {
  if (Platform::fileExists("Configuration.yaml") &&
      Platform::fileExists("Text/" + std::string(FALLBACK_LANGUAGE) + ".yaml"))
    return true;
  std::fprintf(stderr,
               "quelmgate2: the game's data folder is missing or incomplete: %s\n"
               "Build the game (./scripts/play.sh) and start it from its build folder.\n",
               Platform::virtualApplicationDirectory().c_str());
  return false;
}

void GameMain::init() {
  if (FileUtility::isSupported()) loadDeviceLanguage();
  GameFonts::init();
  // Last, so the configuration cannot change the language but is in force for every room.
  Configuration::init();
}

void GameMain::createRoom(int roomNumber, Game::RoomReady onRoomReady, Game::RoomFailed onFailure) {
  registry();  // installs the engine's room lookup
  auto skin = std::make_shared<GameSkin>();
  if (roomNumber >= SPECIAL_ROOM)
    Game::createRoom(CLASS_SPECIAL_PREFIX, specialRoomIndex(roomNumber), skin, std::move(onRoomReady),
                     std::move(onFailure));
  else
    Game::createRoom(CLASS_PREFIX, roomNumber, skin, std::move(onRoomReady), std::move(onFailure));
}

// The number is appended as it stands, so 666 asks for Room666, which is not a known name and is
// never found. isPlayableRoom picks the right lookup for either kind of number.
bool GameMain::doesRoomExist(int roomNumber) {
  return findRoom(CLASS_PREFIX + std::to_string(roomNumber)) != nullptr;
}

bool GameMain::doesRoomSpecialExist(int roomNumber) {
  return findRoom(CLASS_SPECIAL_PREFIX + std::to_string(roomNumber)) != nullptr;
}

void GameMain::installRooms(std::vector<RoomRegistration> rooms) {
  // The list must be replaced first, since clearRegistry fills the registry from it.
  installed() = std::move(rooms);
  clearRegistry();
}

std::string GameMain::qualifiedName(int roomNumber) {
  // Special rooms count from 1: 666 gives RoomSpecial1 and 667 gives RoomSpecial2, of which only
  // the first is a known name.
  if (roomNumber >= SPECIAL_ROOM) return CLASS_SPECIAL_PREFIX + std::to_string(roomNumber - SPECIAL_ROOM + 1);
  return CLASS_PREFIX + std::to_string(roomNumber);
}

bool GameMain::isPlayableRoom(int roomNumber) {
  return roomNumber >= SPECIAL_ROOM ? doesRoomSpecialExist(specialRoomIndex(roomNumber))
                                    : doesRoomExist(roomNumber);
}

void GameMain::registerRoom(const std::string& qualifiedName, RoomFactory factory) {
  // The lookup succeeds for the game's sixteen names only.
  if (!isKnownRoom(qualifiedName)) {
    rt::Log::write("NOTE(Varnek): not a room of the game, not registered - " + qualifiedName);
    return;
  }
  // An empty factory removes the room; a name already present gets the new factory, so the last
  // registration wins.
  if (factory)
    registry()[qualifiedName] = std::move(factory);
  else
    registry().erase(qualifiedName);
}

const GameMain::RoomFactory* GameMain::findRoom(const std::string& qualifiedName) {
  auto& rooms = registry();
  // Uses find because operator[] would add an empty factory and make a missing room seem to exist.
  // The returned pointer leads into the map: it is valid until that entry is erased or the
  // registry is cleared, so look it up again rather than keep it.
  auto found = rooms.find(qualifiedName);
  return found == rooms.end() ? nullptr : &found->second;
}

void GameMain::clearRegistry() {
  auto& rooms = registry();
  rooms.clear();
  // Going through registerRoom applies the name check on every rebuild, so an installed room with
  // an unknown name is logged and left out each time.
  for (const auto& room : installed()) registerRoom(room.qualifiedName, room.factory);
}

std::map<std::string, GameMain::RoomFactory>& GameMain::registry() {
  // The initializer runs once, on the first call from anywhere, which is why createRoom calls
  // registry before it turns to Game. The callback must not run while it is being set: findRoom
  // would enter registry again during this initialization, which is undefined behaviour.
  static std::map<std::string, RoomFactory> rooms = [] {
    // Room creation in the engine finds the rooms here.
    Game::setRoomLookup([](const std::string& name) { return findRoom(name); });
    return std::map<std::string, RoomFactory>();
  }();
  return rooms;
}

std::vector<GameMain::RoomRegistration>& GameMain::installed() {
  static std::vector<RoomRegistration> rooms;
  return rooms;
}

}  // namespace qg
