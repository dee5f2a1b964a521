// The options file read at start-up, put into effect and written back.
#include <filesystem>

#include "FuzzGame.h"
#include "shell/GameOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const std::string folder = qg::FuzzGame::scratch() + "/options";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string file = qg::FuzzGame::writeScratch("options/options.state", data, size);
  qg::GameOptions options;
  options.load(file);
  options.apply();
  options.save(file);
  return 0;
}
