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

// The same objects as a scene: ten roots of fifty, each pointing into the root before it.
std::string BigScene() {
  Json roots = Json::array();
  for (int r = 0; r < 10; ++r) {
    Json children = Json::array();
    for (int i = 0; i < 49; ++i) {
      const std::string link = r == 0 ? "s0/o" + std::to_string(i / 2) : "s" + std::to_string(r - 1) + "/o" + std::to_string(i);
      Json fields = {{"value", i}, {"speed", 0.5}, {"label", "item"}, {"link", {{"ref", link}}}};
      children.push_back({{"name", "o" + std::to_string(i)},
                          {"transform", {{"position", {i % 10, i / 10}}}},
                          {"components", Json::array({{{"type", "BenchMark"}, {"fields", fields}},
                                                      {{"type", "BenchSpin"}, {"fields", fields}},
                                                      {{"type", "BenchGlow"}, {"fields", fields}}})}});
    }
    roots.push_back({{"name", "s" + std::to_string(r)}, {"components", Json::array({{{"type", "BenchMark"}}})},
                     {"children", children}});
  }
  return Json{{"format", 1}, {"roots", roots}}.dump();
}

// `count` objects under one root, each referring by path to an earlier sibling (a flat level of
// many pieces is the case where resolving a path by searching the children grows quadratically).
std::string FlatTemplate(int count) {
  Json children = Json::array();
  for (int i = 0; i < count; ++i) {
    Json fields = {{"value", i}, {"link", {{"ref", "o" + std::to_string(i / 2)}}}};
    children.push_back({{"name", "o" + std::to_string(i)},
                        {"components", Json::array({{{"type", "BenchMark"}, {"fields", fields}}})}});
  }
  return Json{{"format", 1}, {"root", {{"name", "flat"}, {"children", children}}}}.dump();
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

// A 500-object scene into the world, cloned from its template (move:0) or moved out of it as
// the scene loader does (move:1). Building the template is not timed.
void BM_InstantiateScene500(benchmark::State& state) {
  Register();
  World world;
  const std::string text = BigScene();
  const bool move = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    std::string error;
    auto scene = ParseTemplate("scene.json", text, error);
    if (!scene) return state.SkipWithError(error.c_str());
    state.ResumeTiming();
    std::vector<GameObject*> roots = move ? InstantiateScene(std::move(*scene)) : InstantiateScene(*scene);
    state.PauseTiming();
    for (GameObject* root : roots) Object::Destroy(root);
    world.RunCleanup();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateScene500)->ArgName("move")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Time per object stays flat from 100 to 10,000 objects when parsing is linear in its references.
void BM_ParseTemplateFlat(benchmark::State& state) {
  Register();
  World world;
  const int count = static_cast<int>(state.range(0));
  const std::string text = FlatTemplate(count);
  for (auto _ : state) {
    std::string error;
    auto t = ParseTemplate("flat.json", text, error);
    if (!t) return state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(t);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParseTemplateFlat)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The JSON parse alone, the floor under the template parse.
void BM_ParseJsonFlat(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = FlatTemplate(count);
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ParseJsonFlat)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
}  // namespace
