#pragma once
// Components attached to game objects. Behaviour adds `enabled` and the lifecycle calls.
//
// Lifecycle (driven by World): Awake once, when the object is first active in the hierarchy,
// then OnEnable if enabled; Start once, at the next start pass, before the first Update;
// OnDisable when disabled or when the object leaves the active hierarchy; OnDestroy when freed
// (only if Awake ran). Only components whose class overrides Update / LateUpdate / FixedUpdate
// are called for them, so the lifecycle overrides must be public (the engine takes their
// addresses to see whether a class overrides them).

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

class GameObject;
class Transform;
class Component;
class Behaviour;
class RoutineHandle;
class Routine;
class Collider2D;
struct Collision2D;

/// What the engine knows of a component class: its name, which per-frame calls it overrides,
/// and how to make a default instance. One per class, made on first use.
struct ComponentType {
  std::string name;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  bool hasFixedUpdate = false;
  std::unique_ptr<Component> (*create)() = nullptr;

  template <class T>
  static const ComponentType& Of();
};

std::string DemangledName(const std::type_info& type);

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const ComponentType& type() const { return *type_; }

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  /// Calls OnEnable / OnDisable at once when that changes whether the component is live.
  void SetEnabled(bool value);
  /// Enabled, on an object active in the hierarchy, and OnEnable has run.
  bool isActiveAndEnabled() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  /// Sent on real transitions only, to awake components of active objects, enabled or not.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}
  /// 2D contact messages (engine/physics): collected during a physics step and sent after it,
  /// in the fixed-step phase, to the live behaviours of both objects. `other` is the collider
  /// on the far side; the pointers are valid for the call only.
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(Collision2D* collision) {}
  virtual void OnCollisionExit2D(Collision2D* collision) {}

  /// Runs `routine` at once until its first wait, hosted by this component: it ends when it
  /// returns, is stopped, or this object is deactivated or destroyed (not when disabled).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopAllRoutines();

 private:
  friend class World;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  int routineCount_ = 0;
  int listIndex_[3] = {-1, -1, -1};  // slots in the world's update, late update and fixed lists
};

namespace detail {
template <class T>
constexpr bool OverridesUpdate() {
  if constexpr (std::is_base_of_v<Behaviour, T>) return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
  return false;
}
template <class T>
constexpr bool OverridesLateUpdate() {
  if constexpr (std::is_base_of_v<Behaviour, T>)
    return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
  return false;
}
template <class T>
constexpr bool OverridesFixedUpdate() {
  if constexpr (std::is_base_of_v<Behaviour, T>)
    return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
  return false;
}
}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  static ComponentType type = [] {  // not const: the data layer's registry names it
    ComponentType t;
    t.name = DemangledName(typeid(T));
    t.hasUpdate = detail::OverridesUpdate<T>();
    t.hasLateUpdate = detail::OverridesLateUpdate<T>();
    t.hasFixedUpdate = detail::OverridesFixedUpdate<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    return t;
  }();
  return type;
}
