#pragma once
// The running engine: the loaded scene and the kept scene, the frame loop and its steps, the
// per-frame call lists, the start queue, deferred destruction, routines and the systems.
//
// One frame (Frame), in this order; each step can also be run alone by tests:
//   1 BeginFrame + RunInput      time advances, devices are polled or scripted input applied
//   2 RunStartPass               Start of every component waiting, repeated until none waits
//   3 RunFixedSteps              per fixed step: FixedUpdate, physics step and contacts,
//                                then routines waiting for FixedStep
//   4 RunEventSystem             pointer events
//   5 RunUpdate                  Update
//   6 RunRoutines                routines waiting for a frame, seconds or a condition
//   7 RunAnimation               tweens and animations
//   8 RunLateUpdate              LateUpdate
//   9 RunRender                  drawing
//  10 RunEndOfFrame              routines waiting for the end of the frame
//  11 RunCleanup                 deferred destroys, then a pending scene load, then the
//                                systems' AfterCleanup
// Within one step, calls go in creation order.
//
// Exactly one world is current at a time (the newest alive); Object::Destroy, GameObject::Create
// and routines use it.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

class World {
 public:
  World();
  /// Tears everything down: OnDisable and OnDestroy of every object, children first.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* TryCurrent();

  Scene& activeScene() { return *activeScene_; }
  /// Objects kept across scene loads.
  Scene& keptScene() { return *keptScene_; }
  RoutineScheduler& routines() { return routines_; }

  /// One whole frame of `unscaledDelta` seconds.
  void Frame(float unscaledDelta);
  void BeginFrame(float unscaledDelta);
  void RunInput();
  void RunStartPass();
  void RunFixedSteps();
  void RunEventSystem();
  void RunUpdate();
  void RunRoutines();
  void RunAnimation();
  void RunLateUpdate();
  void RunRender();
  void RunEndOfFrame();
  void RunCleanup();

  void Destroy(Object* object);
  /// Replaces the active scene at the end of this frame: everything not kept is destroyed, then
  /// `sceneBuilder` fills the new scene.
  void LoadScene(int buildIndex);
  std::function<void(World&, int buildIndex)> sceneBuilder;
  /// Moves a root of a template store, with its subtree, to the end of the active scene's roots
  /// as it stands (inactive: the caller activates it). Its behaviours join the per-frame lists in
  /// hierarchy order, as those of a clone made there would; nothing wakes yet.
  void AdoptFromTemplateStore(GameObject* root);

  /// Application events, sent on real transitions only.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocused(bool focused);
  /// Sends OnApplicationQuit once; the frame loop then stops.
  void Quit();
  bool quitRequested() const { return quit_; }

  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (T* t = activeScene_->FindObjectOfType<T>(includeInactive)) return t;
    return keptScene_->FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    activeScene_->FindObjectsOfType<T>(out, includeInactive);
    keptScene_->FindObjectsOfType<T>(out, includeInactive);
    return out;
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject*);

  enum CallList { kUpdate, kLateUpdate, kFixedUpdate, kCallListCount };
  struct Calls {
    std::vector<Behaviour*> items;
    size_t holes = 0;
  };

  void Register(Behaviour* b);
  void Unregister(Behaviour* b);
  void Dispatch(CallList list, void (Behaviour::*call)(), const char* what);
  void Compact(CallList list);

  void Keep(GameObject* root);
  /// Moves a root object, with its tree, to the end of `to`'s roots; false when it is not a root of its scene.
  static bool MoveRoot(GameObject* root, Scene* to);
  void Activate(Behaviour* b);
  void UpdateLive(Behaviour* b);
  void RefreshActive(GameObject* root);
  void Teardown(GameObject* object);
  void TeardownComponent(Component* component);
  void DestroyNow(Object* object);
  void ProcessDestroys();
  void LoadPendingScene();
  template <class F>
  void Broadcast(F&& send);

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> keptScene_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  Calls calls_[kCallListCount];
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Object>> destroyQueue_;
  double fixedAccumulator_ = 0;
  int pendingScene_ = -1;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool tearingDown_ = false;
  World* previous_;
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}
