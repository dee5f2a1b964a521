// The processor a still screen costs: the game at rest on its cover and in rooms 1 and 2
// (build/quelmgate2 --frames N [--room R]; room 1's tutorial hints pulse, so it is
// never still and shows a frame each refresh, as the bare window does) against a bare SDL
// window clearing and presenting every frame at the display's rate, each a fresh process,
// in the same run.
// Each is run twice, for a short and a long count of frames; what the longer run spent
// beyond the shorter, over the time it ran beyond it, is the share of one core the
// screen at rest takes (start-up cancels out). Without a display every program uses SDL's
// dummy video driver; the label says which ran. Goal: at most 1.5 times the bare window.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* BARE_WINDOW = "--bare-window";
// The short run is long enough for the pictures of the cover and the room to be decoded.
constexpr int SHORT_FRAMES = 600, LONG_FRAMES = 1200;

// Clears and presents FRAMES frames, paced by vsync or, without it, to 60 a second.
int bareWindow(int frames) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_RendererInfo info{};
  const bool vsync =
      renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  for (int i = 0; renderer && i < frames; ++i) {
    const Uint64 start = SDL_GetTicks64();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const Uint64 spent = SDL_GetTicks64() - start;
    if (!vsync && spent < 16) SDL_Delay(Uint32(16 - spent));
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer ? 0 : 1;
}

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

struct Spent {
  double cpu = 0, wall = 0;  // seconds
  bool ok = false;
};

Spent runProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  Spent out;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return out;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return out;
  out.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  out.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  out.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return out;
}

std::string self;

// The share of a core the program takes at rest; `withFrames` gives its arguments.
double restingShare(benchmark::State& state, const std::function<std::vector<std::string>(int)>& withFrames) {
  const Spent shortRun = runProcess(withFrames(SHORT_FRAMES));
  const Spent longRun = runProcess(withFrames(LONG_FRAMES));
  if (!shortRun.ok || !longRun.ok || longRun.wall <= shortRun.wall) {
    state.SkipWithError("a run failed");
    return 0;
  }
  return (longRun.cpu - shortRun.cpu) / (longRun.wall - shortRun.wall);
}

void BM_IdleCpu(benchmark::State& state) {
  const auto saves = std::filesystem::temp_directory_path() / ("qg_bench_idle_" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", saves.c_str(), 1);  // the player's own saves stay out of it
  if (!displayAvailable()) setenv("SDL_VIDEODRIVER", "dummy", 1);
  const std::string game = std::string(QG_BINARY_DIR) + "/quelmgate2";
  for (auto _ : state) {
    const double bare = restingShare(state, [](int n) {
      return std::vector<std::string>{self, BARE_WINDOW, std::to_string(n)};
    });
    const double cover = restingShare(state, [&](int n) {
      return std::vector<std::string>{game, "--frames", std::to_string(n)};
    });
    auto inRoom = [&](const char* number) {
      return restingShare(state, [&](int n) {
        return std::vector<std::string>{game, "--frames", std::to_string(n), "--room", number};
      });
    };
    const double room1 = inRoom("1"), room2 = inRoom("2");
    state.counters["bare_cores"] = bare;
    state.counters["cover_cores"] = cover;
    state.counters["room1_cores"] = room1;
    state.counters["room2_cores"] = room2;
    state.counters["cover_over_bare"] = bare > 0 ? cover / bare : 0;
    state.counters["room1_over_bare"] = bare > 0 ? room1 / bare : 0;
    state.counters["room2_over_bare"] = bare > 0 ? room2 / bare : 0;
  }
  std::filesystem::remove_all(saves);
  state.SetLabel(displayAvailable() ? "window on the display" : "dummy video driver");
}
BENCHMARK(BM_IdleCpu)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], BARE_WINDOW) == 0) return bareWindow(std::atoi(argv[2]));
  self = std::filesystem::canonical("/proc/self/exe").string();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
