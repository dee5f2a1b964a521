// Peak memory of the windowed game through the shell over all sixteen rooms, against a
// bare SDL window's. The game runs as the player runs it (its window and renderer with
// their textures, the menus, the mixer on SDL's dummy audio driver, the window's idle
// time between frames): the cover shows, then the shell opens every room in play order
// and the secret room, and each room's walk record (tests/walks) is replayed into it at
// a player's pace, animated, until the room ends. The bare window opens, clears and
// presents frames for a few seconds. Each is a fresh process of this program; the
// figure is its peak resident size as the system counts it for the parent. The game's
// process also reports the pace of its frames from the first room on, read as each turn
// of the window's loop begins: the frame thread's worst turn and the longest gap between
// two turns, over all of them and over those of entering a room.
//
// The program sits beside the game's own, whose Data/ it reads.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bridge/NativeBridge.h"
#include "core/Main.h"
#include "escapes/Room.h"
#include "game/GameMain.h"
#include "runtime/DesktopNativeSide.h"
#include "runtime/Event.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/Services.h"
#include "runtime/sdl/DesktopApp.h"
#include "runtime/sdl/DesktopMain.h"
#include "shell/AppShell.h"
#include "util/UtilSettings.h"

extern char** environ;

namespace {

constexpr const char* BARE_WINDOW = "--bare-window";
constexpr const char* GAME = "--game";
constexpr int INPUT_EVERY_MS = 150;    // the replay's pace: a quick player
constexpr int COVER_MS = 2000;         // the cover on show before the first room
constexpr int AFTER_ROOM_MS = 2000;    // the last input's animations, the next room's entry
constexpr int ROOM_LIMIT_MS = 120000;  // a room that never ends is left
constexpr int BARE_FRAMES = 180;
constexpr const char* PACE_FILE = "QG_TOUR_PACE";  // where the game's process leaves its frame pace

int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  for (int frame = 0; renderer && frame < BARE_FRAMES; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return renderer ? 0 : 1;
}

std::vector<uint8_t> recordOf(int room) {
  const std::string name = room == qg::GameMain::SPECIAL_ROOM
                               ? "roomSpecial" + std::to_string(qg::GameMain::specialRoomIndex(room))
                               : "room" + std::to_string(room);
  std::ifstream in(std::string(QG_SOURCE_DIR) + "/tests/walks/" + name + ".record", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The frame thread's processor time in ms.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The pace of the frames: from the start of one turn of the window's loop to the next, the
// frame thread's processor time (the whole turn: input, the game's step, drawing, showing,
// the idle slice) and the wall time (that, what the renderer and the display keep it
// waiting, and its wait for the next frame's time). A turn over a frame's time shows as a
// gap over it. Read at the turn's start, not in the game's step, whose own length (a room
// opening in a timer) would move the reading within the turn.
struct FramePace {
  static constexpr double FRAME_MS = 1000.0 / 60;
  // What a wait for the next frame may oversleep on a busy machine: a gap longer than a
  // frame by more is a frame the player sees come late.
  static constexpr double SLEEP_SLACK_MS = 3.3;

  struct Worst {
    double cpuMs = 0, gapMs = 0;
    int late = 0, frames = 0;
    void add(double cpu, double gap) {
      cpuMs = std::max(cpuMs, cpu);
      gapMs = std::max(gapMs, gap);
      late += gap > FRAME_MS + SLEEP_SLACK_MS;
      ++frames;
    }
  };
  Worst all, entering;
  bool started = false;
  double lastCpu = 0;
  std::chrono::steady_clock::time_point last;

  void frame(bool enteringRoom) {
    const double cpu = threadCpuMs();
    const auto now = std::chrono::steady_clock::now();
    if (started) {
      const double gap = std::chrono::duration<double, std::milli>(now - last).count();
      all.add(cpu - lastCpu, gap);
      if (enteringRoom) entering.add(cpu - lastCpu, gap);
    }
    started = true;
    lastCpu = cpu;
    last = now;
  }
};

// Walks the shell through every room, one step a timer tick, then ends the program.
class Tour {
 public:
  std::weak_ptr<qg::AppShell> shell;
  FramePace pace;

  void start() {
    _since = Clock::now();
    _tick = rt::Runtime::get().timers().setInterval(TICK_MS, [this] { step(); });
    _frames.addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) { follow(); });
    rt::sdl::DesktopApp::setTurnProbe([this] {
      if (_next > 0)
        pace.frame(std::chrono::duration<double, std::milli>(Clock::now() - _entered).count() < ENTERING_MS);
    });
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr double TICK_MS = 50;
  static constexpr double ENTERING_MS = 2000;  // a room's opening: its package, first frames

  // From the cover's end (start-up is measured on its own); a room is being entered from
  // the moment the shell goes to it until a while after it shows.
  void follow() {
    auto s = shell.lock();
    if (!s || _next == 0) return;
    const auto room = s->room();
    if (s->roomNumber() != _shownNumber || room != _shownRoom.lock()) {
      _shownNumber = s->roomNumber();
      _shownRoom = room;
      _entered = Clock::now();
    }
  }

  double waited() const { return std::chrono::duration<double, std::milli>(Clock::now() - _since).count(); }

  void step() {
    auto s = shell.lock();
    if (!s || s->screen() == qg::ShellScreen::NONE) return;  // the menu package still loading
    if (_next == 0 && waited() < COVER_MS) return;
    if (_inRoom && !finished(*s)) return;
    _inRoom = false;
    auto rooms = qg::AppShell::rooms();
    rooms.push_back(qg::GameMain::SPECIAL_ROOM);
    if (_next >= rooms.size()) {
      rt::Runtime::get().timers().clear(_tick);
      rt::Runtime::get().desktop().exitApplication();
      return;
    }
    enter(*s, rooms[_next++]);
  }

  void enter(qg::AppShell& s, int number) {
    const bool open = s.roomNumber() == number && s.room();
    rt::Log::write("Tour: room " + std::to_string(number) + (open ? " entered by the shell" : " opened"));
    if (!open) s.startRoom(number);
    _number = number;
    _record = recordOf(number);
    _replayed = false;
    _settled = false;
    _inRoom = true;
    _since = Clock::now();
  }

  // Whether the room has run its course: replayed to its end and left, or out of time.
  bool finished(qg::AppShell& s) {
    auto room = s.room();
    if (waited() >= ROOM_LIMIT_MS) {
      const size_t replayed = room ? room->replay().size() : 0;
      rt::Log::write("Tour: room " + std::to_string(_number) + " left unfinished, " +
                     std::to_string(replayed) + " of " + std::to_string(_record.size()) +
                     " bytes of its record replayed");
      return true;
    }
    if (!_replayed) {
      if (room && s.roomNumber() == _number && room->replay().size() <= 2) {
        _room = room;
        room->loadFromReplay(_record, INPUT_EVERY_MS);
        rt::Log::write("Tour: room " + std::to_string(_number) + " replaying " +
                       std::to_string(_record.size()) + " bytes");
        _replayed = true;
        _since = Clock::now();
      }
      return false;
    }
    if (!_settled) {
      // The last room leads to the finish screen: no room on show, the number kept.
      const bool left = _room.expired() || room != _room.lock() || s.roomNumber() != _number;
      const bool allIn = room && room->replay().size() >= _record.size();
      if (!left && !allIn) return false;
      rt::Log::write("Tour: room " + std::to_string(_number) + (left ? " ended" : " replayed"));
      _settled = true;
      _since = Clock::now();
    }
    return waited() >= AFTER_ROOM_MS;
  }

  rt::TimerId _tick = 0;
  size_t _next = 0;
  int _number = 0;
  std::vector<uint8_t> _record;
  std::weak_ptr<qg::Room> _room;
  bool _inRoom = false;
  bool _replayed = false;
  bool _settled = false;
  Clock::time_point _since, _entered;
  int _shownNumber = -1;
  std::weak_ptr<qg::Room> _shownRoom;
  rt::EventDispatcher _frames;
};

int game(int argc, char** argv) {
  auto tour = std::make_shared<Tour>();
  rt::sdl::DesktopGame tourGame;
  tourGame.version = "tour";
  tourGame.build = [tour](rt::Stage& stage, const rt::sdl::AppOptions&) {
    qg::UtilSettings::readsRoomLibrariesAside = true;  // as the game's window does
    rt::NativeExtension::registerExtension(qg::NativeBridge::packageName,
                                           [] { return std::make_shared<rt::DesktopNativeSide>(); });
    qg::Main::setShellFactory([tour] {
      auto shell = std::make_shared<qg::AppShell>();
      tour->shell = shell;
      return shell;
    });
    stage.addChild(std::make_shared<qg::Main>());
    tour->start();
  };
  const int status = rt::sdl::runDesktop(argc, argv, tourGame);
  rt::sdl::DesktopApp::setTurnProbe(nullptr);
  if (const char* path = std::getenv(PACE_FILE)) {
    std::ofstream out(path);
    for (const auto* w : {&tour->pace.all, &tour->pace.entering})
      out << w->cpuMs << ' ' << w->gapMs << ' ' << w->late << ' ' << w->frames << '\n';
  }
  return status;
}

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

std::string self;

// Runs this program in a mode to its end: its peak resident size in MB, or -1.
double peakOfProcess(const char* mode) {
  std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(mode), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_PeakMemoryWindowedGameAllRooms(benchmark::State& state) {
  const auto saves = std::filesystem::temp_directory_path() / ("qg_bench_memory_" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", saves.c_str(), 1);  // the player's own saves stay out of it
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!displayAvailable()) setenv("SDL_VIDEODRIVER", "dummy", 1);
  const auto paceFile = saves.string() + ".pace";
  setenv(PACE_FILE, paceFile.c_str(), 1);
  double game = 0, bare = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(saves);
    bare = peakOfProcess(BARE_WINDOW);
    game = peakOfProcess(GAME);
    if (bare < 0 || game < 0) state.SkipWithError("a process failed");
  }
  std::filesystem::remove_all(saves);
  std::ifstream pace(paceFile);
  for (const char* part : {"all", "entering"}) {
    double cpu = 0, gap = 0, late = 0, frames = 0;
    pace >> cpu >> gap >> late >> frames;
    state.counters[std::string(part) + "_worst_turn_cpu_ms"] = cpu;
    state.counters[std::string(part) + "_worst_gap_ms"] = gap;
    state.counters[std::string(part) + "_late"] = late;
    state.counters[std::string(part) + "_frames"] = frames;
  }
  std::filesystem::remove(paceFile);
  state.counters["peak_rss_MB"] = game;
  state.counters["bare_window_MB"] = bare;
  state.counters["above_bare_MB"] = game - bare;
  state.SetLabel(displayAvailable() ? "window on the display" : "dummy video driver");
}
BENCHMARK(BM_PeakMemoryWindowedGameAllRooms)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  self = std::filesystem::absolute(argv[0]).string();
  if (argc > 1 && std::strcmp(argv[1], BARE_WINDOW) == 0) return bareWindow();
  if (argc > 1 && std::strcmp(argv[1], GAME) == 0) return game(1, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
