// Loading and instantiating a large template.

#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"

namespace {
class Mark : public Behaviour {
 public:
  int value = 0;
  float speed = 1;
  std::string label;
  Ref<GameObject> link;
  static void Describe(Fields<Mark> f) {
    f("value", &Mark::value)("speed", &Mark::speed)("label", &Mark::label)("link", &Mark::link);
  }
};
class Spin : public Mark {};
class Glow : public Mark {};

// 500 objects (a root with 499 children in rows of ten), three components each.
std::string BigTemplate() {
  Json children = Json::array();
  for (int i = 0; i < 499; ++i) {
    Json fields = {{"value", i}, {"speed", 0.5}, {"label", "item"}, {"link", {{"ref", "o" + std::to_string(i / 2)}}}};
    children.push_back({{"name", "o" + std::to_string(i)},
                        {"transform", {{"position", {i % 10, i / 10}}}},
                        {"components", Json::array({{{"type", "BenchMark"}, {"fields", fields}},
                                                    {{"type", "BenchSpin"}, {"fields", fields}},
                                                    {{"type", "BenchGlow"}, {"fields", fields}}})}});
  }
  Json root = {{"name", "big"}, {"components", Json::array({{{"type", "BenchMark"}}, {{"type", "BenchSpin"}}, {{"type", "BenchGlow"}}})},
               {"children", children}};
  return Json{{"format", 1}, {"root", root}}.dump();
}

void Register() {
  auto& r = ComponentRegistry::Instance();
  r.Add<Mark>("BenchMark");
  r.Add<Spin>("BenchSpin");
  r.Add<Glow>("BenchGlow");
}

void BM_LoadTemplate500(benchmark::State& state) {
  Register();
  World world;
  const std::string text = BigTemplate();
  for (auto _ : state) {
    std::string error;
    auto t = ParseTemplate("big.json", text, error);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_LoadTemplate500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_InstantiateTemplate500(benchmark::State& state) {
  Register();
  World world;
  std::string error;
  auto t = ParseTemplate("big.json", BigTemplate(), error);
  for (auto _ : state) {
    GameObject* o = Instantiate(*t);
    state.PauseTiming();
    Object::Destroy(o);
    world.RunCleanup();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate500)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
