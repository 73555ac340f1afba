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
#include <cmath>
#include <cstdio>
#include <map>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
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

// A render target that passes every call on and, while `recording`, keeps the frame's calls.
class RecordingTarget : public RenderTarget {
 public:
  struct Call {
    enum Kind { kBegin, kViewport, kClip, kNoClip, kDraw } kind;
    Color color;
    Vector2Int origin, size;
    Rect clip;
    std::shared_ptr<const Texture2D> texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  explicit RecordingTarget(std::unique_ptr<RenderTarget> inner) : inner_(std::move(inner)) {}
  Vector2Int size() const override { return inner_->size(); }
  void Begin(Color background) override {
    if (recording) calls.push_back({Call::kBegin, background, {}, {}, {}, nullptr, {}, {}});
    inner_->Begin(background);
  }
  void SetViewport(Vector2Int origin, Vector2Int size, Color background) override {
    if (recording) calls.push_back({Call::kViewport, background, origin, size, {}, nullptr, {}, {}});
    inner_->SetViewport(origin, size, background);
  }
  void SetClip(const Rect* clip) override {
    if (recording) calls.push_back({clip ? Call::kClip : Call::kNoClip, {}, {}, {}, clip ? *clip : Rect{}, nullptr, {}, {}});
    inner_->SetClip(clip);
  }
  void Draw(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount) override {
    if (recording)
      calls.push_back({Call::kDraw, {}, {}, {}, {}, texture ? texture->shared_from_this() : nullptr,
                       std::vector<Vertex>(vertices, vertices + vertexCount), std::vector<int>(indices, indices + indexCount)});
    inner_->Draw(texture, vertices, vertexCount, indices, indexCount);
  }
  void End() override { inner_->End(); }
  std::shared_ptr<Texture2D> ReadPixels() override { return inner_->ReadPixels(); }
  bool SaveFrame(const std::string& path) override { return inner_->SaveFrame(path); }

  bool recording = false;
  std::vector<Call> calls;

 private:
  std::unique_ptr<RenderTarget> inner_;
};

// A recorded frame drawn the plain way by SDL's software renderer: every upright rectangle a
// blended copy or fill (smoothed as its texture asks), everything else triangles.
class PlainSdlReplay {
 public:
  explicit PlainSdlReplay(const std::vector<RecordingTarget::Call>& calls) : calls_(calls) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& call : calls_) {
      if (!call.texture || textures_.count(call.texture.get())) continue;
      const Texture2D& t = *call.texture;
      SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
      std::vector<Color32> topDown(size_t(t.width()) * size_t(t.height()));
      for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) topDown[size_t(y) * size_t(t.width()) + size_t(x)] = t.GetPixel(x, t.height() - 1 - y);
      SDL_UpdateTexture(made, nullptr, topDown.data(), t.width() * 4);
      SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made, t.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      textures_[call.texture.get()] = made;
    }
  }
  ~PlainSdlReplay() {
    for (auto& [texture, made] : textures_) SDL_DestroyTexture(made);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }

  void Draw() {
    for (const auto& call : calls_) {
      switch (call.kind) {
        case RecordingTarget::Call::kBegin: {
          const Color32 c(call.color);
          SDL_RenderSetViewport(renderer_, nullptr);
          SDL_RenderSetClipRect(renderer_, nullptr);
          SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
          SDL_RenderClear(renderer_);
          break;
        }
        case RecordingTarget::Call::kViewport: {
          const SDL_Rect r{call.origin.x, call.origin.y, call.size.x, call.size.y};
          SDL_RenderSetClipRect(renderer_, nullptr);
          SDL_RenderSetViewport(renderer_, call.size.x > 0 ? &r : nullptr);
          const Color32 c(call.color);
          SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
          SDL_RenderFillRect(renderer_, nullptr);
          break;
        }
        case RecordingTarget::Call::kClip: {
          const int x0 = int(std::floor(call.clip.xMin())), y0 = int(std::floor(call.clip.yMin()));
          const SDL_Rect r{x0, y0, int(std::ceil(call.clip.xMax())) - x0, int(std::ceil(call.clip.yMax())) - y0};
          SDL_RenderSetClipRect(renderer_, &r);
          break;
        }
        case RecordingTarget::Call::kNoClip: SDL_RenderSetClipRect(renderer_, nullptr); break;
        case RecordingTarget::Call::kDraw: DrawMesh(call); break;
      }
    }
  }

 private:
  void DrawMesh(const RecordingTarget::Call& call) {
    SDL_Texture* texture = call.texture ? textures_[call.texture.get()] : nullptr;
    const float tw = call.texture ? float(call.texture->width()) : 1, th = call.texture ? float(call.texture->height()) : 1;
    vertices_.clear();
    for (const Vertex& v : call.vertices)
      vertices_.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, 1 - v.uv.y}});
    const std::vector<int>& q = call.indices;
    size_t pending = 0;
    auto triangles = [&](size_t end) {
      if (end > pending)
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), q.data() + pending, int(end - pending));
    };
    for (size_t i = 0; i + 6 <= q.size(); i += 6) {
      // The drawables' quads: bottom left, top left, top right, bottom right.
      if (q[i + 3] != q[i + 2] || q[i + 5] != q[i]) continue;
      const Vertex &p0 = call.vertices[size_t(q[i])], &p1 = call.vertices[size_t(q[i + 1])],
                   &p2 = call.vertices[size_t(q[i + 2])], &p3 = call.vertices[size_t(q[i + 4])];
      const bool upright = p0.position.x == p1.position.x && p1.position.y == p2.position.y &&
                           p2.position.x == p3.position.x && p0.position.y == p3.position.y &&
                           p0.position.x < p3.position.x && p1.position.y < p0.position.y && p0.uv.x < p3.uv.x &&
                           p0.uv.y < p1.uv.y && p0.color == p1.color && p0.color == p2.color && p0.color == p3.color;
      if (!upright) continue;
      triangles(i);
      pending = i + 6;
      const Color32 c = p0.color;
      const SDL_FRect dst{p1.position.x, p1.position.y, p3.position.x - p1.position.x, p3.position.y - p1.position.y};
      if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        continue;
      }
      const SDL_Rect src{int(std::lround(p0.uv.x * tw)), int(std::lround((1 - p1.uv.y) * th)),
                         int(std::lround((p3.uv.x - p0.uv.x) * tw)), int(std::lround((p1.uv.y - p0.uv.y) * th))};
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
    if (texture) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    triangles(q.size());
  }

  const std::vector<RecordingTarget::Call>& calls_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<const Texture2D*, SDL_Texture*> textures_;
  std::vector<SDL_Vertex> vertices_;
};

// The real game booted on a fresh profile, drawing into an off-screen 1080 x 1920 frame (or
// into `window`'s renderer).
struct BootedGame {
  explicit BootedGame(bool drawEveryFrame = false, std::unique_ptr<RenderTarget> window = nullptr) {
    AddSystems(world);
    auto target = std::make_unique<RecordingTarget>(window ? std::move(window) : SdlRenderTarget::CreateOffscreen(1080, 1920));
    recorder = target.get();
    render = world.AddSystem(std::make_unique<RenderSystem>(std::move(target), drawEveryFrame));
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
  // The device services keep the data folder they are installed with: it is set first.
  bool folderSet = (DataFolder::Set(folder.path()), true);
  DesktopControls device = Platform::InstallDesktop(false);
  World world;
  RecordingTarget* recorder = nullptr;
  RenderSystem* render = nullptr;
};

void BM_LevelFrameSoftware(benchmark::State& state) {
  BootedGame game;
  if (!game.ShowLevel(static_cast<int>(state.range(0)))) return state.SkipWithError("the level did not load");
  game.render->DrawFrame();  // textures and glyphs made once
  for (auto _ : state) game.render->DrawFrame();
}
BENCHMARK(BM_LevelFrameSoftware)->DenseRange(1, LevelCount())->Unit(benchmark::kMillisecond)->MinTime(0.2);

// The same frame drawn by the game's target and by plain SDL, one after the other in each
// iteration so that both meet the same load; the time is the game's, `plain_ms` the plain
// replay's and `speedup` their ratio.
void BM_LevelFrameVersusPlainSdl(benchmark::State& state) {
  BootedGame game;
  if (!game.ShowLevel(static_cast<int>(state.range(0)))) return state.SkipWithError("the level did not load");
  game.render->DrawFrame();
  game.recorder->recording = true;
  game.render->DrawFrame();
  game.recorder->recording = false;
  PlainSdlReplay plain(game.recorder->calls);
  if (!plain.ok()) return state.SkipWithError("no software renderer");
  plain.Draw();
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    game.render->DrawFrame();
    auto t1 = Clock::now();
    plain.Draw();
    auto t2 = Clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    theirs += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = theirs / n * 1e3;
  state.counters["speedup"] = ours > 0 ? theirs / ours : 0;
}
BENCHMARK(BM_LevelFrameVersusPlainSdl)->DenseRange(1, LevelCount())->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2);

void BM_Screenshot(benchmark::State& state) {
  BootedGame game;
  if (!game.ShowLevel(1)) return state.SkipWithError("the level did not load");
  game.render->DrawFrame();
  const std::string path = (game.folder.path() / "shot.png").string();
  for (auto _ : state) {
    if (!game.render->target()->SaveFrame(path)) return state.SkipWithError("no screenshot");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The cold start runs in a process of its own: this binary again, told by its environment to boot
// the game at once (before any benchmark warms a cache) on a fresh profile, draw frames as a window
// does until level 1's first frame is drawn, and report when that was: the steady clock's reading
// (one clock for every process, so the parent takes the time from before it started the child,
// loading and linking included), the time since main began and the CPU time the process took.
double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int ColdStart(const char* report, Clock::time_point mainStarted) {
  {
    BootedGame game(true);
    while (!game.LevelShown()) game.Frame();
    game.Frame();  // the level is made at the end of a frame: this one draws it first
    const auto drawn = Clock::now();
    const double cpu = ProcessCpuSeconds();
    std::FILE* out = std::fopen(report, "w");
    if (!out) return 1;
    std::fprintf(out, "%lld %.6f %.6f\n", static_cast<long long>(drawn.time_since_epoch().count()),
                 std::chrono::duration<double>(drawn - mainStarted).count(), cpu);
    if (std::fclose(out) != 0) return 1;
  }
  return 0;
}

// Runs `argv` with `env` added, returns its peak resident memory in bytes (0 when it failed)
// and, in `cpuSeconds`, the user and system time it took.
long SpawnHere(std::vector<std::string> argv, const std::vector<std::string>& env, double* cpuSeconds) {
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
  auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  if (cpuSeconds) *cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  return usage.ru_maxrss * 1024;
}

// The same, through a fresh copy of this binary that starts the program and reports on it. A
// spawned process's peak counts the resident set of the process it was spawned from (the kernel
// keeps the high-water mark of the memory its exec replaced), so a game started straight from
// a benchmark process grown by earlier benchmarks would report that process's peak; started
// from a process that has done nothing, it reports its own.
long Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, double* cpuSeconds = nullptr) {
  TempDir dir;
  const std::string report = (dir.path() / "report").string();
  std::vector<std::string> through{"/proc/self/exe"};
  through.insert(through.end(), argv.begin(), argv.end());
  std::vector<std::string> allEnv(env);
  allEnv.push_back("QUIRK_BENCH_SPAWN_REPORT=" + report);
  if (!SpawnHere(through, allEnv, nullptr)) return 0;
  long peak = 0;
  double cpu = 0;
  if (!(std::ifstream(report) >> peak >> cpu)) return 0;
  if (cpuSeconds) *cpuSeconds = cpu;
  return peak;
}

// In that fresh copy: runs the program named by the arguments and writes its peak and CPU time.
int SpawnAndReport(const char* report, int argc, char** argv) {
  double cpu = 0;
  const long peak = SpawnHere(std::vector<std::string>(argv + 1, argv + argc), {}, &cpu);
  std::FILE* out = std::fopen(report, "w");
  if (!out) return 1;
  std::fprintf(out, "%ld %.6f\n", peak, cpu);
  return std::fclose(out) == 0 && peak ? 0 : 1;
}

void BM_ColdStartToLevel1(benchmark::State& state) {
  double inProcess = 0, cpu = 0;
  for (auto _ : state) {
    TempDir dir;
    const std::string report = (dir.path() / "report").string();
    const auto start = Clock::now();
    if (!SpawnHere({"/proc/self/exe"}, {"QUIRK_BENCH_COLD_START=" + report}, nullptr))
      return state.SkipWithError("the child failed");
    long long drawn = 0;
    double sinceMain = 0, cpuSeconds = 0;
    if (!(std::ifstream(report) >> drawn >> sinceMain >> cpuSeconds)) return state.SkipWithError("no report");
    state.SetIterationTime(std::chrono::duration<double>(Clock::duration(drawn) - start.time_since_epoch()).count());
    inProcess += sinceMain;
    cpu += cpuSeconds;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["from_main_ms"] = inProcess / n * 1e3;
  state.counters["cpu_ms"] = cpu / n * 1e3;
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

// In a window (a display is needed: DISPLAY, Xvfb's for example), drawn by the renderer SDL
// makes for `kDrivers[range(0)]`: "opengl", accelerated when the display has it (on Xvfb,
// Mesa's software GL), or "software", the fallback. The frame time is the wall time of a frame
// drawn and shown; `cpu_ms` is the process's CPU time a frame, the GL driver's threads included.
const char* const kDrivers[] = {"opengl", "software"};


void BM_LevelFrameWindow(benchmark::State& state) {
  const char* driver = kDrivers[state.range(0)];
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display");
  SDL_Window* window = SDL_CreateWindow("Quirk bench", 0, 0, 1080, 1920, 0);
  if (!window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return state.SkipWithError("no window");
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  auto target = SdlRenderTarget::CreateForWindow(window);
  if (!target || target->rendererName() != driver) {
    target.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return state.SkipWithError("the renderer is not there");
  }
  {
    BootedGame game(false, std::move(target));
    if (game.ShowLevel(static_cast<int>(state.range(1)))) {
      game.render->DrawFrame();
      const double cpu0 = ProcessCpuSeconds();
      for (auto _ : state) game.render->DrawFrame();
      state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpu0) / double(state.iterations()) * 1e3;
    } else {
      state.SkipWithError("the level did not load");
    }
    game.render->DropTarget();
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_LevelFrameWindow)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(1, LevelCount(), 1)})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.2);

// The game played in a 1080 x 1920 window for 600 frames at its 60 Hz: the peak memory and the
// CPU time a frame of the whole process.
void BM_WindowRun600Frames(benchmark::State& state) {
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) return state.SkipWithError("no display");
  for (auto _ : state) {
    TempDir dir;
    const char* game = getenv("QUIRK_BENCH_GAME");
    double cpu = 0;
    const auto start = Clock::now();
    const long peak = Spawn({game ? game : QUIRK_BINARY, "--frames", "600", "--size", "1080x1920", "--data-dir", dir.path().string()},
                            {std::string("SDL_RENDER_DRIVER=") + kDrivers[state.range(0)]}, &cpu);
    if (!peak) return state.SkipWithError("the run failed");
    state.counters["frame_ms"] = SecondsSince(start) / 600 * 1e3;
    state.counters["cpu_ms"] = cpu / 600 * 1e3;
    state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_WindowRun600Frames)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  if (const char* report = getenv("QUIRK_BENCH_COLD_START")) return ColdStart(report, started);
  if (const char* report = getenv("QUIRK_BENCH_SPAWN_REPORT")) return SpawnAndReport(report, argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
