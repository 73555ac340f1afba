#pragma once
// Templates: authored object trees (levels, widgets) and scenes, loaded from JSON
// ("format": 1, see docs/templates.md) into inert objects kept in the world's template store,
// and cloned into the scene by Instantiate. Loading checks everything (types, fields, values,
// references, bindings); a template that fails is not created and one error line names the
// file and the JSON path.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Resources.h"

class Template {
 public:
  ~Template();
  Template() = default;
  Template(const Template&) = delete;

  const std::string& path() const { return path_; }
  size_t rootCount() const { return roots_.size(); }
  /// The stored object: never awake, never in a scene the game sees. Clone it, do not change it.
  GameObject* root(size_t index = 0) const { return roots_[index].get(); }
  bool rootActive(size_t index = 0) const { return active_[index]; }

 private:
  friend std::shared_ptr<Template> BuildTemplate(const std::string&, const nlohmann::json&, std::string&);
  friend std::vector<GameObject*> InstantiateScene(Template&& scene);
  std::string path_;
  std::vector<Ref<GameObject>> roots_;
  std::vector<bool> active_;
};

/// Builds a template from JSON text; null with `error` set ("<fileName>: <pointer>: <message>").
std::shared_ptr<Template> ParseTemplate(const std::string& fileName, std::string_view text, std::string& error);

/// Reads and parses the JSON of the template at resource path `path` on a worker thread, so that
/// the next Resources::Load<Template>(path) has only its objects left to build (the scene loader
/// does this for the scene after the one it loaded: the game's scene is read while the loader
/// scene runs). One file is prefetched at a time; nothing is done for a template already loaded
/// or a path with no file. Errors are reported by the load, as they would be without it.
void PrefetchTemplate(std::string_view path);

template <>
struct ResourceLoader<Template> {
  static constexpr std::array extensions{".json"};
  static std::shared_ptr<Template> Load(const ResourceFile& file, std::string& error);
};

/// A clone of the template's first root under `parent` (null: a root of the active scene), named
/// with "(Clone)" and active as authored; Awake and OnEnable run before this returns.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
/// A clone of a live object and its subtree. References inside the subtree point into the clone,
/// references outside keep their targets.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent = nullptr);
/// Every root of a scene template into the active scene, names as authored.
std::vector<GameObject*> InstantiateScene(const Template& scene);
/// The same for a template that is needed no more (nobody else holds it): its objects move into
/// the active scene instead of being cloned, and the template is left empty. Wakes, wiring and
/// per-frame order are those of the clone; the objects keep the ids they were made with.
std::vector<GameObject*> InstantiateScene(Template&& scene);

/// The object in the template format (debug dumps; references as paths from `object`).
Json DumpObject(const GameObject* object);

namespace detail {
GameObject* CloneTree(GameObject* original, Transform* parent, bool active, bool rename, CloneContext& map);
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(T* original, Transform* parent) {
  if (!original) return nullptr;
  CloneContext map;
  detail::CloneTree(original->gameObject(), parent, original->gameObject()->activeSelf(), true, map);
  return static_cast<T*>(map.Remap(original));
}
