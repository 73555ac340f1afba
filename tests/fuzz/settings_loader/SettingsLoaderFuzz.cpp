// The settings loader on any text, through the game's largest settings asset and the scene list.

#include "engine/core/Core.h"
#include "engine/data/SceneLoader.h"
#include "foundation/GameSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World world;
  std::string error;
  if (auto settings = ParseSettings<GameSettings>("Settings/GameSettings.json", fuzz::Text(data, size), error))
    settings->GetIndexByLevelNumber(1);
  ParseSettings<SceneList>("Settings/SceneList.json", fuzz::Text(data, size), error);
  return 0;
}
