// walk [--language NAME] [--record] SCRIPT: plays a room headless from a walk script and
// checks it (see Walker.h), in the game's language NAME (as its line file is named) if
// given. The record the walk makes must be the one pinned beside the script
// (SCRIPT.record, see PinnedRecord.h); --record writes it there instead.
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "PinnedRecord.h"
#include "WalkSetup.h"
#include "Walker.h"
#include "escapes/Room.h"
#include "runtime/Files.h"

namespace {

struct Arguments {
  std::string language, path;
  bool record = false;
};

std::optional<Arguments> parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--language" && i + 1 < argc)
      arguments.language = argv[++i];
    else if (word == "--record")
      arguments.record = true;
    else if (arguments.path.empty() && word.rfind("--", 0) != 0)
      arguments.path = word;
    else
      return std::nullopt;
  }
  if (arguments.path.empty()) return std::nullopt;
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const auto arguments = parse(argc, argv);
  if (!arguments) {
    std::fprintf(stderr, "usage: walk [--language NAME] [--record] SCRIPT\n");
    return 2;
  }
  const std::string& path = arguments->path;
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "walk failed: cannot read %s\n", path.c_str());
    return 2;
  }
  std::stringstream script;
  script << in.rdbuf();
  const std::string pinnedPath = qg::PinnedRecord::pathFor(path);
  std::optional<std::vector<uint8_t>> pinned;
  if (!arguments->record) {
    pinned = rt::Files::readBytes(pinnedPath);
    if (!pinned) {
      std::fprintf(stderr, "walk failed: no pinned record %s; write it with walk --record %s\n",
                   pinnedPath.c_str(), path.c_str());
      return 2;
    }
  }
  qg::WalkSetup::prepare();
  if (!arguments->language.empty() && !qg::WalkSetup::useLanguage(arguments->language)) {
    std::fprintf(stderr, "walk failed: the game has no language %s\n", arguments->language.c_str());
    qg::WalkSetup::finish();
    return 2;
  }
  bool ok = false;
  {
    qg::Walker walker;
    walker.out = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    walker.pinned = pinned;
    ok = walker.run(script.str()).ok;
    if (ok && arguments->record && !rt::Files::writeBytes(pinnedPath, walker.room()->replay())) {
      std::fprintf(stderr, "walk failed: cannot write %s\n", pinnedPath.c_str());
      ok = false;
    }
  }
  qg::WalkSetup::finish();
  return ok ? 0 : 1;
}
