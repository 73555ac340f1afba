#pragma once
// Scenes by build index. "Settings/SceneList" lists the scene templates in order
// (0: the loader, 1: the game); World::LoadScene(index) then swaps them at the end of the frame.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/SettingsAsset.h"

struct SceneList : SettingsAsset {
  std::vector<std::string> scenes;
  static void Describe(Fields<SceneList> f) { f("scenes", &SceneList::scenes); }
};

/// Makes `world` build its scenes from the scene list. A scene that cannot be loaded leaves the
/// new scene empty and logs one line.
void InstallSceneLoading(World& world);

class SceneManager {
 public:
  /// At the end of the current frame.
  static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
};
