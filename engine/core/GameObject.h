#pragma once
// A named object in a scene: a transform, components in the order they were added, children in
// sibling order. Create objects with GameObject::Create; the scene (or the parent) owns them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Scene;

class GameObject final : public Object {
 public:
  /// A new active object, a root of the active scene or the last child of `parent`.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// The same with a transform of a derived class (a canvas element's RectTransform).
  template <class TransformT>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

  /// A new root of `scene` (a template store, say), with a transform made elsewhere.
  static GameObject* CreateIn(Scene& scene, std::string name, std::unique_ptr<Transform> transform,
                              const ComponentType& transformType);
  /// A new object under `parent` (null: a root of the active scene), with a transform made elsewhere.
  static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                         const ComponentType& transformType, Transform* parent);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs Awake / OnEnable (or OnDisable) of the affected subtree at once.
  void SetActive(bool value);

  /// A new component; on an active object its Awake and OnEnable run before this returns.
  template <class T> T* AddComponent();
  Component* AddComponent(const ComponentType& type);

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  /// Self first, then up the parent chain; inactive objects only with includeInactive.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  /// Self first, then the subtree in hierarchy order (depth first).
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* parent() const { return parent_; }

 private:
  friend class Transform;
  friend class World;
  friend class Scene;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  static GameObject* Adopt(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene = nullptr);
  Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);
  void SetParentObject(GameObject* parent, bool worldPositionStays);
  void SetSceneTree(Scene* scene);
  int SiblingIndex() const;
  void MoveToSiblingIndex(int index);
  std::vector<std::unique_ptr<GameObject>>& OwnerList() const;

  template <class T, class Out>
  void CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const;

  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  std::vector<std::unique_ptr<GameObject>> children_;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool tornDown_ = false;  // OnDisable / OnDestroy have run; freed at once after
};

/// Keeps a root object (and its subtree) across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----

template <class TransformT>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TransformT>);
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::make_unique<TransformT>()));
  object->transform_->type_ = &ComponentType::Of<TransformT>();
  return Adopt(std::move(object), parent);
}

template <class T>
T* GameObject::AddComponent() {
  static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
  return static_cast<T*>(Attach(std::make_unique<T>(), ComponentType::Of<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T, class Out>
void GameObject::CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& child : children_) {
    child->CollectInChildren<T>(includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(includeInactive, out, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(includeInactive, out, false);
  return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
inline Transform* Component::transform() const { return gameObject_->transform(); }
