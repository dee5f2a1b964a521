// walk [--language NAME] SCRIPT: plays a room headless from a walk script and checks it
// (see Walker.h), in the game's language NAME (as its line file is named) if given.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "WalkSetup.h"
#include "Walker.h"

int main(int argc, char** argv) {
  std::string language, path;
  if (argc == 2) {
    path = argv[1];
  } else if (argc == 4 && std::string(argv[1]) == "--language") {
    language = argv[2];
    path = argv[3];
  } else {
    std::fprintf(stderr, "usage: walk [--language NAME] SCRIPT\n");
    return 2;
  }
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "walk failed: cannot read %s\n", path.c_str());
    return 2;
  }
  std::stringstream script;
  script << in.rdbuf();
  qg::WalkSetup::prepare();
  if (!language.empty() && !qg::WalkSetup::useLanguage(language)) {
    std::fprintf(stderr, "walk failed: the game has no language %s\n", language.c_str());
    qg::WalkSetup::finish();
    return 2;
  }
  auto result = [&] {
    qg::Walker walker;
    walker.out = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    return walker.run(script.str());
  }();
  qg::WalkSetup::finish();
  return result.ok ? 0 : 1;
}
