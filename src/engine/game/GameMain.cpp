/*
 * Brings up the language, fonts and configuration, and turns room numbers into rooms. A number
 * below SPECIAL_ROOM is looked up under the plain class prefix, one from there up under the
 * special prefix with an index counted from 1; finding and building are then left to Game, which
 * also receives the installed registry. The data check stands apart: init does not call it.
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

// Loads and activates a line file; false when it cannot be read.
bool activateLanguage(const std::string& name) {
  // When loading throws a FileError the activation below is not reached; other exceptions pass on
  // to the caller.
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
  // If English itself was the name that failed, it is not tried twice. The result of the last
  // attempt is ignored, so start-up goes on even with no language loaded.
  if (activateLanguage(name) || name == FALLBACK_LANGUAGE) return;
  activateLanguage(FALLBACK_LANGUAGE);
}

}  // namespace

bool GameMain::dataFound() {
  // Two files stand for the whole folder: the configuration and the fallback language's lines.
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
  // Where files are not supported, no language is loaded here.
  if (FileUtility::isSupported()) loadDeviceLanguage();
  GameFonts::init();
  // Last, so the configuration cannot change the language but is in force for every room.
  Configuration::init();
}

void GameMain::createRoom(int roomNumber, Game::RoomReady onRoomReady, Game::RoomFailed onFailure) {
  auto skin = std::make_shared<GameSkin>();
  // 665 still takes the plain prefix; 667 becomes index 2 under the special one.
  if (roomNumber >= SPECIAL_ROOM)
    Game::createRoom(CLASS_SPECIAL_PREFIX, specialRoomIndex(roomNumber), skin, std::move(onRoomReady),
                     std::move(onFailure));
  else
    Game::createRoom(CLASS_PREFIX, roomNumber, skin, std::move(onRoomReady), std::move(onFailure));
}

bool GameMain::doesRoomExist(int roomNumber) {
  return findRoom(CLASS_PREFIX + std::to_string(roomNumber)) != nullptr;
}

// Takes the index counted from 1, not a number from 666 up; isPlayableRoom converts before
// calling.
bool GameMain::doesRoomSpecialExist(int roomNumber) {
  return findRoom(CLASS_SPECIAL_PREFIX + std::to_string(roomNumber)) != nullptr;
}

void GameMain::installRooms(std::shared_ptr<const RoomRegistry> rooms) {
  Game::installRooms(std::move(rooms));
}

std::string GameMain::qualifiedName(int roomNumber) {
  // The same shift as specialRoomIndex: 668 ends in RoomSpecial3.
  if (roomNumber >= SPECIAL_ROOM) return CLASS_SPECIAL_PREFIX + std::to_string(roomNumber - SPECIAL_ROOM + 1);
  return CLASS_PREFIX + std::to_string(roomNumber);
}

bool GameMain::isPlayableRoom(int roomNumber) {
  return roomNumber >= SPECIAL_ROOM ? doesRoomSpecialExist(specialRoomIndex(roomNumber))
                                    : doesRoomExist(roomNumber);
}

const GameMain::RoomFactory* GameMain::findRoom(const std::string& qualifiedName) {
  return Game::findRoom(qualifiedName);
}

}  // namespace qg
