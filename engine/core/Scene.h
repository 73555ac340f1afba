#pragma once
// A scene: an ordered list of root objects. The world holds the loaded scene and the scene of
// objects kept across loads.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1) : name_(std::move(name)), buildIndex_(buildIndex) {}
  /// A store of loaded templates: its objects never wake and are never called per frame.
  static std::unique_ptr<Scene> TemplateStore(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name));
    scene->holdsTemplates_ = true;
    return scene;
  }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool holdsTemplates() const { return holdsTemplates_; }
  /// Frees a root at once. Only for objects that never woke (a template that failed to load).
  void Discard(GameObject* root);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  /// First component of type T in hierarchy order; inactive objects only with includeInactive.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& root : roots_) {
      auto found = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), found.begin(), found.end());
    }
  }

 private:
  friend class GameObject;
  friend class World;
  std::string name_;
  int buildIndex_;
  bool holdsTemplates_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};
