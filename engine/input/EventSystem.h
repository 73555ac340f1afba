#pragma once
// Pointer events. Every frame, at the event system step, each finger is cast into the scene
// (UI graphics that catch pointer hits, and 2D colliders) and the frontmost hit receives the
// events, each going to the nearest object up its parent chain with a handler for that event:
//   press    enter (if not already over it), then down, in the same frame
//   moving   exit from the old object and enter on the new one when the hit changes
//   release  up on the object that got the down, click if released over that object, then exit
//   cancel   up and exit, no click
// Fingers are handled in the order they went down. The data of one finger's press is one object
// for the whole press; keep it with shared_from_this(), never by raw pointer.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"

/// One thing under a pointer. Higher `order` is nearer the viewer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  double order = 0;
  Vector3 worldPosition;
  Vector2 screenPosition;
};

struct PointerEventData : std::enable_shared_from_this<PointerEventData> {
  int pointerId = 0;
  Vector2 position;       // screen pixels, bottom left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the press began
  Ref<GameObject> pointerEnter;     // the object under the pointer
  Ref<GameObject> pointerPress;     // the object that took the press (up goes there)
  Ref<GameObject> rawPointerPress;  // the object hit at the press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  bool used = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Something that can say what lies under a screen point (UI graphics, 2D colliders).
class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& out) = 0;
};

class EventSystem : public EngineSystem {
 public:
  /// The event system of the current world (added on first use).
  static EventSystem& Get();

  void AddRaycaster(std::unique_ptr<PointerRaycaster> raycaster) { raycasters_.push_back(std::move(raycaster)); }
  /// Every hit under a screen point, front to back.
  std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
  /// The press data of a finger that is down, or null.
  std::shared_ptr<PointerEventData> PointerData(int pointerId) const;
  /// Gives a finger's press to another object: its release and click go there from now on.
  void HandOver(PointerEventData& data, GameObject* newPress);
  /// Whether the finger is over any object that takes pointer events.
  bool IsPointerOverGameObject(int pointerId) const;

  /// The object in `object`'s parent chain (itself first) with a component implementing H, and
  /// the call on all such components of that object. Returns that object, or null.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, void (H::*call)(PointerEventData&));
  template <class H>
  static GameObject* FindHandler(GameObject* object);
  template <class H>
  static bool Execute(GameObject* object, PointerEventData& data, void (H::*call)(PointerEventData&));

  void EventSystemStep() override;
  void OnSceneUnloading() override { pointers_.clear(); }

 private:
  void EnterExit(PointerEventData& data, GameObject* now);
  std::vector<std::unique_ptr<PointerRaycaster>> raycasters_;
  std::map<int, std::shared_ptr<PointerEventData>> pointers_;
};

// ---- templates ----

template <class H>
bool EventSystem::Execute(GameObject* object, PointerEventData& data, void (H::*call)(PointerEventData&)) {
  if (!object) return false;
  // Handlers of one object, taken before calling any, since a handler may add or remove others.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components()) {
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& t : targets) {
    Component* c = t.get();
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!c || !b->isActiveAndEnabled()) continue;
    detail::SafeCall(c, "pointer event", [&] { (dynamic_cast<H*>(c)->*call)(data); });
  }
  return !targets.empty();
}

template <class H>
GameObject* EventSystem::FindHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && b->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
  }
  return nullptr;
}

template <class H>
GameObject* EventSystem::ExecuteHierarchy(GameObject* object, PointerEventData& data,
                                          void (H::*call)(PointerEventData&)) {
  GameObject* handler = FindHandler<H>(object);
  if (handler) Execute<H>(handler, data, call);
  return handler;
}
