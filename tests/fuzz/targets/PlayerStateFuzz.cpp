// The player's state file read at start-up and written back.
#include <filesystem>

#include "FuzzGame.h"
#include "shell/PlayerState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const std::string folder = qg::FuzzGame::scratch() + "/player";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = qg::FuzzGame::writeScratch("player/player.state", data, size);
  qg::PlayerState state;
  state.load(file);
  state.save(file);
  return 0;
}
