#include "game/GameMain.h"

#include <array>
#include <utility>

#include "core/Configuration.h"
#include "core/Platform.h"
#include "escapes/Room.h"
#include "game/GameFonts.h"
#include "game/GameSkin.h"
#include "game/Room1.h"
#include "language/Language.h"
#include "runtime/Log.h"
#include "util/FileError.h"
#include "util/FileUtility.h"

namespace qg {

namespace {

constexpr const char* FALLBACK_LANGUAGE = "English";

template <class T>
std::shared_ptr<Room> make(IPackagePtr packageBacking, int seed) {
  return std::make_shared<T>(std::move(packageBacking), seed);
}

// The sixteen room scripts of the game, by qualified name. A script joins by giving
// its factory here (e.g. make<Room2>); until then its name builds the plain Room.
struct KnownRoom {
  const char* qualifiedName;
  GameMain::RoomFactory factory;
};

const std::array<KnownRoom, 16>& knownRooms() {
  static const std::array<KnownRoom, 16> rooms = {{
      {"corvelstudio.game::Room1", make<Room1>},
      {"corvelstudio.game::Room2", nullptr},
      {"corvelstudio.game::Room3", nullptr},
      {"corvelstudio.game::Room4", nullptr},
      {"corvelstudio.game::Room5", nullptr},
      {"corvelstudio.game::Room6", nullptr},
      {"corvelstudio.game::Room7", nullptr},
      {"corvelstudio.game::Room8", nullptr},
      {"corvelstudio.game::Room9", nullptr},
      {"corvelstudio.game::Room10", nullptr},
      {"corvelstudio.game::Room11", nullptr},
      {"corvelstudio.game::Room12", nullptr},
      {"corvelstudio.game::Room13", nullptr},
      {"corvelstudio.game::Room14", nullptr},
      {"corvelstudio.game::Room15", nullptr},
      {"corvelstudio.game::RoomSpecial1", nullptr},
  }};
  return rooms;
}

bool isKnownRoom(const std::string& qualifiedName) {
  for (const auto& room : knownRooms())
    if (qualifiedName == room.qualifiedName) return true;
  return false;
}

void fillRegistry(std::map<std::string, GameMain::RoomFactory>& registry) {
  registry.clear();
  for (const auto& room : knownRooms())
    if (room.factory) registry[room.qualifiedName] = room.factory;
}

// Loads and activates a line file; false when it cannot be read.
bool activateLanguage(const std::string& name) {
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
  const std::string name =
      found == Language::names.end() || found->second.empty() ? FALLBACK_LANGUAGE : found->second;
  if (activateLanguage(name) || name == FALLBACK_LANGUAGE) return;
  activateLanguage(FALLBACK_LANGUAGE);
}

}  // namespace

void GameMain::init() {
  if (FileUtility::isSupported()) loadDeviceLanguage();
  GameFonts::init();
  // Last, so the configuration cannot change the language but is in force for every room.
  Configuration::init();
}

void GameMain::createRoom(int roomNumber, Game::RoomReady onRoomReady, Game::RoomFailed onFailure) {
  auto skin = std::make_shared<GameSkin>();
  if (roomNumber >= SPECIAL_ROOM)
    Game::createRoom(CLASS_SPECIAL_PREFIX, roomNumber - SPECIAL_ROOM + 1, skin, std::move(onRoomReady),
                     std::move(onFailure));
  else
    Game::createRoom(CLASS_PREFIX, roomNumber, skin, std::move(onRoomReady), std::move(onFailure));
}

bool GameMain::doesRoomExist(int roomNumber) {
  return Game::roomClassExists(CLASS_PREFIX, roomNumber);
}

bool GameMain::doesRoomSpecialExist(int roomNumber) {
  return Game::roomClassExists(CLASS_SPECIAL_PREFIX, roomNumber);
}

void GameMain::registerRoom(const std::string& qualifiedName, RoomFactory factory) {
  // The lookup succeeds for the game's sixteen names only.
  if (!isKnownRoom(qualifiedName)) {
    rt::Log::write("NOTE(Varnek): not a room of the game, not registered - " + qualifiedName);
    return;
  }
  if (factory)
    registry()[qualifiedName] = std::move(factory);
  else
    registry().erase(qualifiedName);
}

const GameMain::RoomFactory* GameMain::findRoom(const std::string& qualifiedName) {
  auto& rooms = registry();
  auto found = rooms.find(qualifiedName);
  return found == rooms.end() ? nullptr : &found->second;
}

void GameMain::clearRegistry() {
  fillRegistry(registry());
}

std::map<std::string, GameMain::RoomFactory>& GameMain::registry() {
  static std::map<std::string, RoomFactory> rooms = [] {
    std::map<std::string, RoomFactory> filled;
    fillRegistry(filled);
    return filled;
  }();
  return rooms;
}

}  // namespace qg
