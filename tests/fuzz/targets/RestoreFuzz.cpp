// A save file restored by the shell: the first byte picks the room, the rest is the
// file; the shell starts on that room as the game does.
#include <filesystem>

#include "FuzzGame.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "shell/AppShell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  if (size == 0) return 0;
  const int number = qg::FuzzGame::roomFor(data[0]);
  const std::string storage = qg::FuzzGame::scratch() + "/storage";
  std::filesystem::remove_all(storage);
  std::filesystem::create_directories(storage);
  rt::Files::writeBytes(qg::AppShell::savePath(number), std::vector<uint8_t>(data + 1, data + size));
  qg::AppShellOptions options;
  options.firstRoom = number;
  auto shell = std::make_shared<qg::AppShell>(options);
  auto& stage = rt::Runtime::get().stage();
  stage.addChild(shell);
  for (int i = 0; i < 100 && !shell->room(); ++i) rt::Runtime::get().advance(16);
  qg::FuzzGame::settle();
  stage.removeChild(shell);
  return 0;
}
