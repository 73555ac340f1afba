#include "engine/data/SceneLoader.h"

#include <fmt/format.h>

#include "engine/data/Template.h"

void InstallSceneLoading(World& world) {
  world.sceneBuilder = [](World&, int index) {
    auto list = Resources::Load<SceneList>("Settings/SceneList");
    if (!list || index < 0 || index >= static_cast<int>(list->scenes.size())) {
      Debug::LogError(fmt::format("Scene {} is not in the scene list", index));
      return;
    }
    auto scene = Resources::Load<Template>(list->scenes[static_cast<size_t>(index)]);
    if (!scene) {
      Debug::LogError(fmt::format("Scene {} ({}) could not be loaded", index, list->scenes[static_cast<size_t>(index)]));
      return;
    }
    InstantiateScene(*scene);
    // The scene after this one is read while this one runs.
    if (static_cast<size_t>(index) + 1 < list->scenes.size()) PrefetchTemplate(list->scenes[static_cast<size_t>(index) + 1]);
  };
}
