// The input script reader on any text, with every action the game registers; a script that
// reads is then played for its first two seconds, so that each action also applies its value.

#include "app/DeviceControls.h"
#include "engine/core/Core.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
DeviceControls* controls = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpProcess();
  controls = new DeviceControls(Platform::InstallDesktop(false));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InputScript script;
  controls->RegisterScriptActions(script);
  std::string error;
  if (!script.Parse(fuzz::Text(data, size), "fuzz.jsonl", error)) return 0;
  World world;
  world.AddSystem(std::make_unique<InputSystem>());
  script.Attach(world, [] { return Vector2Int{1080, 1920}; });
  for (int frame = 0; frame < 120 && !script.finished() && !world.quitRequested(); ++frame) world.Frame(1.0f / 60.0f);
  return 0;
}
