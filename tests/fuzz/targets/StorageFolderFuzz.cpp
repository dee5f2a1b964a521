// The save folder as the game finds it at start-up: files, folders and links under the
// names the game looks for (saves, state files, kept-aside copies, cut-short writes,
// the icon cache), then the game starts on its cover and asks which rooms are open.
// Each entry is a kind byte, a name byte, a length byte and that many bytes of
// contents (a link's first byte picks what it points to). Nothing outside the folder
// is ever changed.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"
#include "shell/AppShell.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string>& names() {
  return qg::FuzzGame::storageNames();
}

void place(const fs::path& storage, const fs::path& outside, uint8_t kind, const std::string& name,
           const std::vector<uint8_t>& contents) {
  const fs::path path = storage / name;
  std::error_code ec;
  switch (kind % 3) {
    case 0:
      rt::Files::writeBytes(path.string(), contents);
      break;
    case 1:
      fs::create_directories(path, ec);
      break;
    default: {
      const uint8_t to = contents.empty() ? 0 : contents[0];
      const fs::path targets[] = {outside, storage / names()[to % names().size()], "/nonexistent", path};
      fs::create_directories(path.parent_path(), ec);
      fs::create_symlink(targets[to % 4], path, ec);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  const fs::path storage = qg::FuzzGame::scratch() + "/storage";
  const fs::path outside = qg::FuzzGame::scratch() + "/outside.state";
  const std::vector<uint8_t> kept{'d', 'i', 'a', 'm', 'o', 'n', 'd', 's', ':', ' ', '"', '1', '"', '\n'};
  fs::remove_all(storage);
  fs::create_directories(storage);
  rt::Files::writeBytes(outside.string(), kept);
  for (size_t at = 0; at + 3 <= size;) {
    const uint8_t kind = data[at], name = data[at + 1];
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    place(storage, outside, kind, names()[name % names().size()],
          std::vector<uint8_t>(data + at + 3, data + at + 3 + length));
    at += 3 + length;
  }
  auto shell = std::make_shared<qg::AppShell>();
  auto& stage = rt::Runtime::get().stage();
  stage.addChild(shell);
  for (int i = 0; i < 20 && shell->screen() == qg::AppShell::Screen::NONE; ++i)
    rt::Runtime::get().advance(16);
  for (int number : qg::AppShell::rooms()) shell->isUnlocked(number);
  stage.removeChild(shell);
  shell.reset();
  // A link in the folder is moved or replaced itself, never written through.
  if (rt::Files::readBytes(outside.string()) != kept) std::abort();
  return 0;
}
