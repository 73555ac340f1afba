#include "app/App.h"

#include <SDL.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>

#include "app/AdVideoOverlay.h"
#include "app/DemoScene.h"
#include "app/DesktopInput.h"
#include "app/DeviceControls.h"
#include "app/Registration.h"
#include "game/ProfileLinks.h"
#include "engine/core/Core.h"
#include "engine/data/SceneLoader.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "platform/AdsNetwork.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicRaycaster.h"
#include "engine/render/Physics2DRaycaster.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderTarget.h"
#include "foundation/URandom.h"
#include "storage/UserDBManager.h"
#include "platform/DataFolder.h"
#include "platform/DeviceId.h"
#include "platform/NotificationService.h"
#include "platform/Platform.h"

namespace {

// The device services' once-a-frame work (permission answers, probe results, advert events), at
// the input step.
class PlatformPump : public EngineSystem {
 public:
  void PollInput() override {
    Platform::Pump();
    AdsNetwork::Current().Pump(Time::unscaledDeltaTime);
  }
};

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;  // hard and symbolic links too; false if one is missing
  std::error_code other;
  fs::path ca = fs::weakly_canonical(a, error), cb = fs::weakly_canonical(b, other);
  return !error && !other && ca == cb;
}

// The log file is opened for writing, and emptied, before anything else runs: a path that names
// the input script or a file the game keeps in its data folder would destroy it. What the path
// clashes with, or "".
std::string LogFileClash(const Options& options) {
  const fs::path log = options.logFile;
  if (!options.inputFile.empty() && SameFile(log, options.inputFile)) return "that is the --input script";
  const fs::path data = DataFolder::Where();
  for (const char* kept : {UserDBManager::UserDBFilename, FileNotifications::FILE_NAME, DeviceId::FILE_NAME})
    if (SameFile(log, data / kept)) return fmt::format("the game keeps its {} there", kept);
  std::error_code error;
  if (SameFile(fs::weakly_canonical(log, error).parent_path(), data / Platform::ANALYTICS_FOLDER))
    return "the game keeps its analytics files there";
  return {};
}
}  // namespace

void AddSystems(World& world) {
  world.AddSystem(std::make_unique<InputSystem>());
  world.AddSystem(std::make_unique<PlatformPump>());
  // The game lays its levels out on a camera-mode canvas 19.2 units high (the camera's
  // orthographic size is 9.6), so a world unit is a metre for the physics.
  world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
  auto* events = world.AddSystem(std::make_unique<EventSystem>());
  events->AddRaycaster(std::make_unique<GraphicRaycaster>());
  events->AddRaycaster(std::make_unique<Physics2DRaycaster>());
  world.AddSystem(std::make_unique<Gestures>());
  world.AddSystem(std::make_unique<AnimationSystem>());
  world.AddSystem(std::make_unique<AudioSystem>());
}

void Boot(World& world, const Options& options) {
  RegisterAllComponents();
  LinkProfileServices();
  std::vector<std::filesystem::path> roots{QUIRK_ASSETS_DIR};
  roots.insert(roots.end(), options.assets.begin(), options.assets.end());
  Resources::SetRoots(std::move(roots));
  Input::supportsAccelerometer = !options.noAccelerometer;
  if (options.demo) {
    BuildDemoScene();
    return;
  }
  InstallSceneLoading(world);
  world.LoadScene(0);
  world.RunCleanup();  // the loader scene is there before the first frame
  BuildAdVideoOverlay();
}

namespace {

void AddRenderer(World& world, std::unique_ptr<RenderTarget> target, bool everyFrame, const Options& options) {
  auto* render = world.AddSystem(std::make_unique<RenderSystem>(std::move(target), everyFrame));
  for (const auto& s : options.screenshots) render->RequestScreenshot(*ParseScreenshotRequest(s));
}

bool Done(const World& world, const Options& options, long frame) {
  return world.quitRequested() || (options.frames >= 0 && frame >= options.frames);
}

// Fixed steps of `dt`; the wall clock, when fixed, moves with them so a run repeats exactly.
// Headless runs draw only the frames that screenshots ask for, at --size (by default the
// canvas's reference resolution).
int RunHeadless(World& world, const Options& options) {
  std::unique_ptr<RenderTarget> target;
  if (!options.screenshots.empty()) {
    target = SdlRenderTarget::CreateOffscreen(options.screenWidth, options.screenHeight);
    if (!target) return 1;
  }
  AddRenderer(world, std::move(target), false, options);
  const float dt = static_cast<float>(options.dt);
  for (long frame = 0; !Done(world, options, frame); ++frame) {
    world.Frame(dt);
    Clock::Advance(static_cast<int64_t>(options.dt * 1e6));
  }
  world.Quit();
  return 0;
}

// Without a display SDL falls back to video drivers that show nothing.
bool DrawsToAScreen(const char* driver) {
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy" &&
         std::string_view(driver) != "evdev";
}

// Real time, capped at the target frame rate.
int RunWindow(World& world, const Options& options, DeviceControls& device) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogError(fmt::format("No display found ({}): run with --headless to play without a window", SDL_GetError()));
    return 1;
  }
  if (!DrawsToAScreen(SDL_GetCurrentVideoDriver())) {
    Debug::LogError("No display found: run with --headless to play without a window");
    SDL_Quit();
    return 1;
  }
  const Vector2Int size = options.sizeGiven ? Vector2Int{options.screenWidth, options.screenHeight} : Vector2Int{540, 960};
  SDL_Window* window =
      SDL_CreateWindow("Quirk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
  if (!window) {
    Debug::LogError(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_Quit();
    return 1;
  }
  auto target = SdlRenderTarget::CreateForWindow(window);
  if (!target) {
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  AddRenderer(world, std::move(target), true, options);
  AudioSystem::Current().OpenDevice();
  Microphone::UseCaptureDevices(true);
  DesktopInput input(world, device);
  // Text input runs only while a text field has the focus: SDL starts it with the video, and on
  // a phone starting it opens the on-screen keyboard.
  SDL_StopTextInput();
  Input::textInputService = [](bool active) { active ? SDL_StartTextInput() : SDL_StopTextInput(); };
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  for (long frame = 0; !Done(world, options, frame); ++frame) {
    SDL_Event event;
    Vector2Int windowSize;
    SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) world.Quit();
      // A window shown again, uncovered or resized may have lost its pixels: a still frame is
      // drawn again rather than left as the target last showed it.
      if (event.type == SDL_WINDOWEVENT) world.GetSystem<RenderSystem>()->RedrawNextFrame();
      input.Handle(event, windowSize, world.GetSystem<RenderSystem>()->target()->size());
    }
    input.UpdateSensors();
    if (Time::targetFrameRate > 0) {
      auto budget = std::chrono::duration<double>(1.0 / Time::targetFrameRate);
      auto elapsed = clock::now() - last;
      if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
    }
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    world.Frame(dt);
  }
  world.Quit();
  Input::textInputService = nullptr;
  world.GetSystem<RenderSystem>()->DropTarget();  // the renderer goes before its window
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
}  // namespace

int RunApp(int argc, char** argv) {
  CLI::App cli{"Quirk: one-screen trick puzzles."};
  Options options;
  cli.add_flag("--headless", options.headless, "run without a window, in fixed steps of --dt");
  cli.add_option("--frames", options.frames, "stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--dt", options.dt, "seconds per headless frame (default 1/60)")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "seed for every random source, so that runs repeat");
  cli.add_option("--assets", options.assets, "an extra asset folder; later ones override earlier ones")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", options.dataDir, "where the profile and device files live (default: the XDG data folder)");
  cli.add_option("--log", options.logFile, "also write the log to FILE");
  cli.add_option("--input", options.inputFile, "scripted input: JSON lines applied at their frames")
      ->check(CLI::ExistingFile);
  cli.add_flag("--no-accelerometer", options.noAccelerometer, "play as a device without an accelerometer");
  cli.add_option("--screenshot", options.screenshots, "write frame FRAME (1: the first) to FILE.png; repeatable")
      ->type_name("FRAME:FILE.png")
      ->check(CLI::Validator(
          [](std::string& s) { return ParseScreenshotRequest(s) ? std::string() : "expected FRAME:FILE.png"; },
          "FRAME:FILE.png"));
  auto sizeOption = [&options](const std::string& s) {
    std::sscanf(s.c_str(), "%dx%d", &options.screenWidth, &options.screenHeight);
    options.sizeGiven = true;
  };
  const CLI::Validator sizeCheck(
      [](std::string& s) {
        int w = 0, h = 0;
        char rest = 0;
        return std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &rest) == 2 && w >= 16 && h >= 16 && w <= 8192 && h <= 8192
                   ? std::string()
                   : "expected WIDTHxHEIGHT, 16 to 8192 pixels each";
      },
      "WIDTHxHEIGHT");
  cli.add_option_function<std::string>("--size", sizeOption,
                                       "screen size in pixels: the headless frames (default 1080x1920) or the window")
      ->type_name("WIDTHxHEIGHT")
      ->check(sizeCheck);
  cli.add_option_function<std::string>("--screen", sizeOption, "the same as --size")
      ->type_name("WIDTHxHEIGHT")
      ->check(sizeCheck);
  cli.add_option_function<std::string>(
         "--safe-area",
         [&options](const std::string& s) {
           std::sscanf(s.c_str(), "%f,%f,%f,%f", &options.safeAreaInsets.x, &options.safeAreaInsets.y,
                       &options.safeAreaInsets.z, &options.safeAreaInsets.w);
         },
         "pixels a notch and rounded corners cover at the left, top, right and bottom edges")
      ->type_name("L,T,R,B")
      ->check(CLI::Validator(
          [](std::string& s) {
            int v[4] = {};
            char rest = 0;
            return std::sscanf(s.c_str(), "%d,%d,%d,%d%c", &v[0], &v[1], &v[2], &v[3], &rest) == 4 && v[0] >= 0 &&
                           v[1] >= 0 && v[2] >= 0 && v[3] >= 0
                       ? std::string()
                       : "expected L,T,R,B: four whole numbers of pixels, 0 or more";
          },
          "L,T,R,B"));
  cli.add_flag("--demo", options.demo, "show the engine's developer card (sprites, canvas, text) instead of the game");
  cli.footer(kDeviceKeysHelp);
  CLI11_PARSE(cli, argc, argv);

  if (options.safeAreaInsets.x + options.safeAreaInsets.z >= float(options.screenWidth) ||
      options.safeAreaInsets.y + options.safeAreaInsets.w >= float(options.screenHeight)) {
    Debug::LogError(fmt::format("--safe-area leaves nothing of a {}x{} screen", options.screenWidth, options.screenHeight));
    return 2;
  }
  if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
  if (!options.logFile.empty()) {
    if (std::string clash = LogFileClash(options); !clash.empty()) {
      Debug::LogError(fmt::format("Cannot write the log to {}: {}", options.logFile, clash));
      return 1;
    }
    if (!Debug::SetLogFile(options.logFile)) {
      Debug::LogError(fmt::format("Cannot write the log file {}", options.logFile));
      return 1;
    }
  }
  if (options.seed) URandom::Init(*options.seed);
  DeviceControls device(Platform::InstallDesktop(!options.headless));
  InputScript script;
  if (!options.inputFile.empty()) {
    device.RegisterScriptActions(script);
    std::string error;
    if (!script.Load(options.inputFile, error)) {
      Debug::LogError(error);
      return 2;
    }
  }

  // The screen the game starts on: the headless frame, or the window's until its first frame.
  Screen::safeAreaInsets = options.safeAreaInsets;
  Screen::SetFrame(options.headless || options.sizeGiven ? Vector2Int{options.screenWidth, options.screenHeight}
                                                         : Vector2Int{540, 960});
  World world;
  AddSystems(world);
  if (!options.inputFile.empty()) script.Attach(world);  // in the screen's pixels, window or headless
  Boot(world, options);
  return options.headless ? RunHeadless(world, options) : RunWindow(world, options, device);
}
