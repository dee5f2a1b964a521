// Start-up to the first frame: the game (build/quelmgate2 --frames 1, its cover drawn
// once in a window, then closed) against a bare SDL window (opened, cleared, shown once,
// closed), each a fresh process, in the same run. Without a display both use SDL's
// dummy video driver (a software renderer and no screen); the benchmark's label says
// which ran.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* BARE_WINDOW = "--bare-window";

int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer ? 0 : 1;
}

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

// Runs the program to its end; false when it failed.
bool runProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void timeProcess(benchmark::State& state, const std::vector<std::string>& args) {
  const auto saves =
      std::filesystem::temp_directory_path() / ("qg_bench_startup_" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", saves.c_str(), 1);  // the player's own saves stay out of it
  if (!displayAvailable()) setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state)
    if (!runProcess(args)) state.SkipWithError(("failed: " + args[0]).c_str());
  std::filesystem::remove_all(saves);
  state.SetLabel(displayAvailable() ? "window on the display" : "dummy video driver");
}

std::string self;

void BM_StartupToFirstFrameGame(benchmark::State& state) {
  timeProcess(state, {std::string(QG_BINARY_DIR) + "/quelmgate2", "--frames", "1"});
}
BENCHMARK(BM_StartupToFirstFrameGame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartupToFirstFrameBareWindow(benchmark::State& state) {
  timeProcess(state, {self, BARE_WINDOW});
}
BENCHMARK(BM_StartupToFirstFrameBareWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], BARE_WINDOW) == 0) return bareWindow();
  self = std::filesystem::canonical("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
