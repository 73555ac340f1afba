/*
 * Builds scene objects, links them into an ownership tree and moves them within it. The creation
 * paths wrap a new object in a unique_ptr and end in Adopt, which gives it to the parent's child
 * list or a scene's root list and hands back a raw pointer. OwnerList picks the owning list from
 * parent_ and scene_, so those two fields must agree with the list that really holds the object.
 * Components enter through Attach, which also brings behaviours to the current World, and changes
 * of activity are passed on to that World's RefreshActive.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

GameObject::GameObject(std::string objectName, std::unique_ptr<Transform> transform) {
  name = std::move(objectName);
  // Taken before the move below empties the unique_ptr. The transform must not be null, because
  // the next line writes through it.
  transform_ = transform.get();
  transform_->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // The subtree goes first, while this object's own components still exist. Components then go
  // from last to first, so the transform at index 0 outlives the others.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith<Transform>(std::move(name), parent); }

GameObject* GameObject::CreateIn(Scene& scene, std::string name, std::unique_ptr<Transform> transform,
                                 const ComponentType& transformType) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
  object->transform_->type_ = &transformType;
  return Adopt(std::move(object), nullptr, &scene);
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                            const ComponentType& transformType, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
  object->transform_->type_ = &transformType;
  return Adopt(std::move(object), parent);
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent, Scene* inScene) {
  GameObject* raw = object.get();
  if (parent) {
    GameObject* p = parent->gameObject();
    raw->parent_ = p;
    raw->scene_ = p->scene_;
    // A new object has activeSelf_ true, so its state in the hierarchy is simply that of its
    // parent.
    raw->activeInHierarchy_ = p->activeInHierarchy_;
    p->children_.push_back(std::move(object));
  } else {
    // inScene counts only without a parent; a child takes its parent's scene.
    Scene& scene = inScene ? *inScene : World::Current().activeScene();
    raw->scene_ = &scene;
    raw->activeInHierarchy_ = true;
    scene.roots_.push_back(std::move(object));
  }
  return raw;
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  // The flag is stored first because RefreshActive is given only the object, not the new value.
  World::Current().RefreshActive(this);
}

Component* GameObject::AddComponent(const ComponentType& type) {
  if (!type.create) {
    Debug::LogError(fmt::format("Component type '{}' cannot be created", type.name));
    return nullptr;
  }
  std::unique_ptr<Component> component = type.create();
  // The type is known only at run time here, so the made component is tested, and freed again on
  // return if it is a transform.
  if (dynamic_cast<Transform*>(component.get())) {
    Debug::LogError(fmt::format("'{}' already has a transform", name));
    return nullptr;
  }
  return Attach(std::move(component), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component* raw = component.get();
  // Both back pointers must be set before Activate below, which can run the component's own code.
  raw->gameObject_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(component));
  // Behaviours in a template scene are neither registered nor activated.
  if (auto* b = dynamic_cast<Behaviour*>(raw); b && !scene_->holdsTemplates()) {
    World& world = World::Current();
    world.Register(b);
    if (activeInHierarchy_ && !tornDown_) world.Activate(b);
  }
  return raw;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::SiblingIndex() const {
  const auto& list = OwnerList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::MoveToSiblingIndex(int index) {
  auto& list = OwnerList();
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto begin = list.begin();
  // With A B C D, moving index 0 to 2 gives B C A D, and moving index 3 to 1 gives A D B C; the
  // others keep their order.
  if (from < to)
    std::rotate(begin + from, begin + from + 1, begin + to + 1);
  else
    std::rotate(begin + to, begin + from, begin + from + 1);
}

void GameObject::SetSceneTree(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->SetSceneTree(scene);
}

void GameObject::SetParentObject(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The walk starts at newParent itself, so parenting an object to itself is caught on the first
  // step.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      Debug::LogError(fmt::format("Cannot put '{}' under itself or one of its children", name));
      return;
    }
  }
  // The world pose is read while the old parent chain is still in place.
  Vector3 worldPosition = transform_->position();
  Quaternion worldRotation = transform_->rotation();
  Vector3 worldScale = transform_->lossyScale();

  auto& from = OwnerList();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& o) { return o.get() == this; });
  // Ownership is held in a local so that erasing the empty slot does not delete the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);

  parent_ = newParent;
  Scene* newScene = newParent ? newParent->scene_ : &World::Current().activeScene();
  if (newScene != scene_) SetSceneTree(newScene);
  // OwnerList now resolves to the new list, since parent_ and scene_ have changed.
  OwnerList().push_back(std::move(self));

  if (worldPositionStays) {
    transform_->SetPosition(worldPosition);
    transform_->SetRotation(worldRotation);
    Vector3 parentScale = newParent ? newParent->transform_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_->SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                               div(worldScale.z, parentScale.z)});
  }
  World::Current().RefreshActive(this);
}

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent()) {
    Debug::LogWarning(fmt::format("DontDestroyOnLoad only works for root objects ('{}')", object->name));
    return;
  }
  World::Current().Keep(object);
}

void Scene::Discard(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& o) { return o.get() == root; });
  // Erasing the owning pointer deletes the root and its subtree; an object that is not a root here
  // is ignored.
  if (it != roots_.end()) roots_.erase(it);
}
