/*
 * Times two operations on the same kind of display tree: finding the object under a point, and a
 * recursive visit to every node. Each benchmark builds its tree before the timed loop, so
 * construction stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include "runtime/Runtime.h"
#include "runtime/Sprite.h"

using namespace rt;

namespace {
// 2,000 nodes: 40 groups of 49 boxes each, laid out on a grid, as a busy scene would be.
StagePtr buildTree() {
  auto stage = std::make_shared<Stage>(1036, 720);
  for (int g = 0; g < 40; ++g) {
    auto group = DisplayObject::create<Sprite>();
    group->setX((g % 8) * 120);
    group->setY((g / 8) * 140);
    for (int i = 0; i < 49; ++i) {
      auto box = DisplayObject::create<Sprite>();
      box->setX((i % 7) * 16);
      box->setY((i / 7) * 18);
      box->graphics().beginFill(0x808080, 1);
      box->graphics().drawRect(0, 0, 14, 16);
      group->addChild(box);
    }
    stage->addChild(group);
  }
  return stage;
}

// Counts the node itself too: for this tree 1 stage + 40 groups + 1,960 boxes = 2,001.
int countNodes(const DisplayObject& n) {
  int count = 1;
  for (auto& c : n.children()) count += countNodes(*c);
  return count;
}
}  // namespace

static void BM_HitTest(benchmark::State& state) {
  auto stage = buildTree();
  double x = 0;
  for (auto _ : state) {
    // The point moves along one row, so successive tests meet different columns; past 1000 it
    // restarts at 0.
    x = x > 1000 ? 0 : x + 7.3;
    benchmark::DoNotOptimize(stage->hitTest({x, 350}));
  }
  state.SetLabel("ns per hit test on 2,000 nodes");
}
BENCHMARK(BM_HitTest);

static void BM_TreeWalk(benchmark::State& state) {
  auto stage = buildTree();
  for (auto _ : state) benchmark::DoNotOptimize(countNodes(*stage));
}
BENCHMARK(BM_TreeWalk);
