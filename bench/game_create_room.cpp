// Room creation by number without a package file: the step reset, the class lookup,
// the room's construction, its level badge and a new skin, up to the ready callback.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Configuration.h"
#include "escapes/Room.h"
#include "export/Document.h"
#include "game/GameMain.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"

using namespace qg;

namespace {

constexpr int OBJECTS = 30;

// A scene of the size of a typical close-up.
template <int K>
class BenchScene : public Document {
 public:
  explicit BenchScene(IPackagePtr package = nullptr)
      : Document("BenchScene" + std::to_string(K), std::move(package)) {
    for (int i = 0; i < OBJECTS; ++i)
      objects.push_back(
          picture("object" + std::to_string(i)).at(i * 20 % 800, i * 9 % 500).size(40, 40).interactive());
  }
  Sprites objects;
};

// Items first, then the main view and four close-ups, each close-up reached from the
// main view, as room scripts declare them.
class BenchRoom : public Room {
 public:
  BenchRoom(IPackagePtr package, int seed) : Room(std::move(package), seed, true) {
    createScene<BenchScene<0>>();
    auto main = createScene<BenchScene<1>>();
    actionMove(main->objects[0], createScene<BenchScene<2>>());
    actionMove(main->objects[1], createScene<BenchScene<3>>());
    actionMove(main->objects[2], createScene<BenchScene<4>>());
    actionMove(main->objects[3], createScene<BenchScene<5>>());
    startRoom(main);
  }
};

void setUp() {
  rt::Log::setQuiet(true);
  rt::Runtime::reset();
  Configuration::resetToDefaults();
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  GameMain::clearRegistry();
  GameMain::registerRoom(std::string(GameMain::CLASS_PREFIX) + "2", [](IPackagePtr package, int seed) {
    return std::make_shared<BenchRoom>(package, seed);
  });
}

void createAndDispose(benchmark::State& state, int number, bool onStage) {
  setUp();
  for (auto _ : state) {
    std::shared_ptr<Room> room;
    GameMain::createRoom(number, [&](const std::shared_ptr<Room>& ready) { room = ready; });
    // The shell puts the room on stage, where the skin styles its parts.
    if (onStage) rt::Runtime::get().stage().addChild(room);
    benchmark::DoNotOptimize(room.get());
    state.PauseTiming();
    room->dispose();
    room->removeFromParent();
    room.reset();
    state.ResumeTiming();
  }
  GameMain::clearRegistry();
}

// A registered room of six documents of 30 objects.
void BM_CreateRegisteredRoom(benchmark::State& state) {
  createAndDispose(state, 2, false);
}
void BM_CreateRegisteredRoomOnStage(benchmark::State& state) {
  createAndDispose(state, 2, true);
}
// A number without a class: the plain room and its note.
void BM_CreatePlainRoom(benchmark::State& state) {
  createAndDispose(state, 16, false);
}

}  // namespace

BENCHMARK(BM_CreateRegisteredRoom)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateRegisteredRoomOnStage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreatePlainRoom)->Unit(benchmark::kMicrosecond);
