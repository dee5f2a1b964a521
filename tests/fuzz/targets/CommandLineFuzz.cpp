// The command line: arguments separated by NUL bytes, read by the desktop program.
#include "FuzzGame.h"
#include "runtime/sdl/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qg::FuzzGame::prepare();
  std::vector<std::string> args{"quelmgate2"};
  std::string current;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += char(data[i]);
    }
  }
  if (!current.empty()) args.push_back(current);
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  auto options = rt::sdl::AppOptions::parse(int(argv.size()), argv.data());
  options.lastFrame();
  return 0;
}
