// walk SCRIPT: plays a room headless from a walk script and checks it (see Walker.h).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "WalkSetup.h"
#include "Walker.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: walk SCRIPT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "walk failed: cannot read %s\n", argv[1]);
    return 2;
  }
  std::stringstream script;
  script << in.rdbuf();
  qg::WalkSetup::prepare();
  auto result = [&] {
    qg::Walker walker;
    walker.out = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
    return walker.run(script.str());
  }();
  qg::WalkSetup::finish();
  return result.ok ? 0 : 1;
}
