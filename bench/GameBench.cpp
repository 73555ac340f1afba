// The game as a player meets it: every level's frame drawn in software at 1080 x 1920, the same
// frame's copies replayed by plain SDL, a screenshot, the cold start to level 1's first frame and
// the peak memory of a headless run with screenshots.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderTarget.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quirk-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

int LevelCount() {
  std::ifstream in(std::string(QUIRK_ASSETS_DIR) + "/Settings/GameSettings.json");
  return static_cast<int>(nlohmann::json::parse(in, nullptr, false, true).value("levelOrders", nlohmann::json::array()).size());
}

// The real game booted on a fresh profile, drawing into an off-screen 1080 x 1920 frame.
struct BootedGame {
  explicit BootedGame(bool drawEveryFrame = false) {
    DataFolder::Set(folder.path());
    AddSystems(world);
    render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(1080, 1920), drawEveryFrame));
    Boot(world, Options{});
  }
  ~BootedGame() { world.Quit(); }
  bool LevelShown() const { return GameController::instance && GameController::instance->currentLevel; }
  void Frame() { world.Frame(1.0f / 60.0f); }
  // Level `position` of the play order, past its first second (the shroud has faded).
  bool ShowLevel(int position) {
    for (int i = 0; i < 120 && !LevelShown(); ++i) Frame();
    if (!LevelShown()) return false;
    GameController::instance->LoadLevel(position);
    for (int i = 0; i < 60; ++i) Frame();
    return LevelShown();
  }

  TempDir folder;
  DesktopControls device = Platform::InstallDesktop(false);
  World world;
  RenderSystem* render = nullptr;
};

void BM_LevelFrameSoftware(benchmark::State& state) {
  BootedGame game;
  if (!game.ShowLevel(static_cast<int>(state.range(0)))) return state.SkipWithError("the level did not load");
  game.render->DrawFrame();  // textures and glyphs made once
  for (auto _ : state) game.render->DrawFrame();
}
BENCHMARK(BM_LevelFrameSoftware)->DenseRange(1, LevelCount())->Unit(benchmark::kMillisecond)->MinTime(0.2);

void BM_Screenshot(benchmark::State& state) {
  BootedGame game;
  if (!game.ShowLevel(1)) return state.SkipWithError("the level did not load");
  game.render->DrawFrame();
  const std::string path = (game.folder.path() / "shot.png").string();
  for (auto _ : state) {
    auto picture = game.render->target()->ReadPixels();
    if (!picture || !picture->SavePng(path)) return state.SkipWithError("no screenshot");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The cold start runs in a process of its own: this binary again, told by its environment to boot
// the game at once (before any benchmark warms a cache), draw level 1's first frame and exit.
double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

int ColdStart(const char* report) {
  const auto start = Clock::now();
  BootedGame game(true);
  while (!game.LevelShown()) game.Frame();
  game.Frame();  // the level's first frame, drawn
  const double seconds = SecondsSince(start);
  std::FILE* out = std::fopen(report, "w");
  if (!out) return 1;
  std::fprintf(out, "%.6f\n", seconds);
  return std::fclose(out) == 0 ? 0 : 1;
}

// Runs `argv` with `env` added, returns its peak resident memory in bytes (0 when it failed).
long Spawn(std::vector<std::string> argv, const std::vector<std::string>& env) {
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<std::string> all(env);
  for (char** e = environ; *e; ++e) all.emplace_back(*e);
  for (auto& e : all) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0) return 0;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
  return usage.ru_maxrss * 1024;
}

void BM_ColdStartToLevel1(benchmark::State& state) {
  for (auto _ : state) {
    TempDir dir;
    const std::string report = (dir.path() / "seconds").string();
    const auto start = Clock::now();
    if (!Spawn({"/proc/self/exe"}, {"QUIRK_BENCH_COLD_START=" + report})) return state.SkipWithError("the child failed");
    const double wall = SecondsSince(start);
    double inProcess = 0;
    std::ifstream(report) >> inProcess;
    state.SetIterationTime(wall);
    state.counters["in_process_ms"] = inProcess * 1e3;
  }
}
BENCHMARK(BM_ColdStartToLevel1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_HeadlessRun600Frames10Screenshots(benchmark::State& state) {
  for (auto _ : state) {
    TempDir dir;
    const char* game = getenv("QUIRK_BENCH_GAME");  // another build's game, to compare
    std::vector<std::string> argv{game ? game : QUIRK_BINARY, "--headless", "--frames", "600", "--data-dir", dir.path().string()};
    for (int i = 1; i <= 10; ++i) {
      argv.push_back("--screenshot");
      argv.push_back(std::to_string(i * 60) + ":" + (dir.path() / ("shot" + std::to_string(i) + ".png")).string());
    }
    const long peak = Spawn(argv, {});
    if (!peak) return state.SkipWithError("the run failed");
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_HeadlessRun600Frames10Screenshots)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  if (const char* report = getenv("QUIRK_BENCH_COLD_START")) return ColdStart(report);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
