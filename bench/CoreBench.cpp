// Frame dispatch and routine resumption costs of the engine core.

#include <benchmark/benchmark.h>

#include "engine/core/Core.h"

namespace {
class Idle : public Behaviour {};

class Ticking : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

class Waiter : public Behaviour {
 public:
  Routine Loop() {
    for (;;) co_await NextFrame{};
  }
};

// 10,000 components of which 1,000 override Update.
void Populate() {
  for (int i = 0; i < 1000; ++i) {
    GameObject* o = GameObject::Create("o");
    for (int j = 0; j < 9; ++j) o->AddComponent<Idle>();
    o->AddComponent<Ticking>();
  }
}

// One Update step per iteration, reported per Update call made.
void BM_UpdateDispatch(benchmark::State& state) {
  World world;
  Populate();
  world.Frame(1.0f / 60);  // start pass
  for (auto _ : state) world.RunUpdate();
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["ns_per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateDispatch);

// 1,000 routines each waiting one frame: one routine step per iteration.
void BM_RoutinesWaitingAFrame(benchmark::State& state) {
  World world;
  for (int i = 0; i < 1000; ++i) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Loop());
  }
  for (auto _ : state) {
    ++Time::frameCount;
    world.RunRoutines();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["ns_per_resume"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutinesWaitingAFrame);

// A whole frame of the same 10,000-component world, with nothing else running.
void BM_WholeFrame(benchmark::State& state) {
  World world;
  Populate();
  for (auto _ : state) world.Frame(1.0f / 60);
}
BENCHMARK(BM_WholeFrame);
}  // namespace
