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
    // A scene is built for this load alone: its objects move into the world rather than being
    // cloned from a template kept for later. Loaded again, it is read and built again (for the
    // next scene of the list that read has begun already, below).
    std::shared_ptr<Template> scene = Resources::Take<Template>(list->scenes[static_cast<size_t>(index)]);
    if (!scene) {
      Debug::LogError(fmt::format("Scene {} ({}) could not be loaded", index, list->scenes[static_cast<size_t>(index)]));
      return;
    }
    if (scene.use_count() == 1)
      InstantiateScene(std::move(*scene));
    else
      InstantiateScene(*scene);  // loaded by someone else too, who may still clone it
    // The scene after this one is read while this one runs.
    if (static_cast<size_t>(index) + 1 < list->scenes.size()) PrefetchTemplate(list->scenes[static_cast<size_t>(index) + 1]);
  };
}
