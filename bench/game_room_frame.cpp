// One frame of a busy room (the room's update of its documents plus the skin's
// pulses) and one click through the whole click path (message, sound match, record,
// handler).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Configuration.h"
#include "escapes/HintMarker.h"
#include "escapes/Room.h"
#include "escapes/events/GameplayEvent.h"
#include "export/Document.h"
#include "export/ExporterSupport.h"
#include "game/GameSkin.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sounds/SoundsCommon.h"

using namespace qg;

namespace {

constexpr int OBJECTS = 60;

// A scene of 60 clickable pictures; like the busiest real scenes it pulses one of
// them every frame.
template <int K>
class BusyScene : public Document {
 public:
  explicit BusyScene(IPackagePtr package = nullptr)
      : Document("BusyScene" + std::to_string(K), std::move(package)) {
    for (int i = 0; i < OBJECTS; ++i)
      objects.push_back(
          picture("object" + std::to_string(i)).at(i * 12 % 800, i * 7 % 500).size(10, 10).interactive());
  }
  void update(double time, double) override {
    objects[0]->setAlpha(ExporterSupport::pulseAnimation("sin", time, 0, 0.8, 2, 200));
  }
  Sprites objects;
};

// A room's own catalogue: many patterns that the clicks of the benchmark do not fit,
// so every message is tested against all of them and then against SoundsCommon.
class BusySounds : public ExporterSupportSound {
 public:
  BusySounds() {
    for (int i = 0; i < 60; ++i)
      defineSounds("BusyScene9.object" + std::to_string(i) + ".used.$", {"Bench_Use"});
  }
};

class BusyRoom : public Room {
 public:
  BusyRoom() : Room(nullptr, 1, true) {
    setSoundHandlers({std::make_shared<BusySounds>(), std::make_shared<SoundsCommon>()});
    main = createScene<BusyScene<0>>();
    createScene<BusyScene<1>>();
    createScene<BusyScene<2>>();
    createScene<BusyScene<3>>();
    createScene<BusyScene<4>>();
    createScene<BusyScene<5>>();
    createScene<BusyScene<6>>();
    createScene<BusyScene<7>>();
    actionUse(main->objects[30], [this] { ++clicks; });
    startRoom(main);
  }
  std::shared_ptr<BusyScene<0>> main;
  int clicks = 0;
};

std::shared_ptr<BusyRoom> setUpRoom() {
  rt::Log::setQuiet(true);
  rt::Runtime::reset();
  Configuration::resetToDefaults();
  Configuration::screenWidth = 960;
  Configuration::screenHeight = 640;
  auto room = std::make_shared<BusyRoom>();
  rt::Runtime::get().stage().addChild(room);
  room->setSkin(std::make_shared<GameSkin>());
  room->markerSceneStack->setEnabled(true);  // one pulsing marker
  return room;
}

void BM_RoomFrame(benchmark::State& state) {
  auto room = setUpRoom();
  for (auto _ : state) rt::Runtime::get().advance(16);
  room->dispose();
}
BENCHMARK(BM_RoomFrame)->Unit(benchmark::kMicrosecond);

void BM_RoomClick(benchmark::State& state) {
  auto room = setUpRoom();
  const auto target = room->main->objects[30];
  for (auto _ : state) {
    rt::MouseEvent up(rt::EventType::MOUSE_UP);
    target->dispatchEvent(up);
  }
  benchmark::DoNotOptimize(room->clicks);
  room->dispose();
}
BENCHMARK(BM_RoomClick)->Unit(benchmark::kMicrosecond);

}  // namespace
