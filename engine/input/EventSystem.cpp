/*
 * Turns the frame's touches into pointer events on scene objects. For each touch the step looks up
 * what lies under it, refreshes that finger's entry in pointers_ and calls handlers found up the
 * parent chain from the front hit. The object chosen at the press stays in pointerPress for the
 * release, while EnterExit follows pointerEnter to pair enters with exits. An entry goes at the
 * release or when the scene unloads.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"

EventSystem& EventSystem::Get() {
  World& world = World::Current();
  if (auto* system = world.GetSystem<EventSystem>()) return *system;
  return *world.AddSystem(std::make_unique<EventSystem>());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  for (const auto& r : raycasters_) r->Raycast(screen, hits);
  // Stable, so hits of equal order keep the order in which the raycasters were added and reported
  // them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.order > b.order; });
  return hits;
}

std::shared_ptr<PointerEventData> EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second;
}

void EventSystem::HandOver(PointerEventData& data, GameObject* newPress) {
  data.pointerPress = newPress;
  // With the flag cleared, the release still sends up to the new object but no click.
  data.eligibleForClick = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto data = PointerData(pointerId);
  return data && data->pointerEnter;
}

void EventSystem::EnterExit(PointerEventData& data, GameObject* now) {
  GameObject* before = data.pointerEnter.get();
  if (before == now) return;
  GameObject* oldHandler = FindHandler<IPointerExitHandler>(before);
  GameObject* newHandler = FindHandler<IPointerEnterHandler>(now);
  // Stored before the calls, so exit and enter handlers already see the new object.
  data.pointerEnter = now;
  // Moving between two objects of one handler is no exit and no enter for it.
  if (oldHandler && oldHandler != newHandler) Execute<IPointerExitHandler>(oldHandler, data, &IPointerExitHandler::OnPointerExit);
  if (newHandler && newHandler != oldHandler)
    Execute<IPointerEnterHandler>(newHandler, data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::EventSystemStep() {
  for (const Touch& touch : Input::touches()) {
    auto& slot = pointers_[touch.fingerId];
    // A finger met in mid-press, as after a scene unload, starts blank: with no press object its
    // release gives neither up nor click.
    if (touch.phase == TouchPhase::Began || !slot) slot = std::make_shared<PointerEventData>();
    std::shared_ptr<PointerEventData> data = slot;  // kept alive through the handlers
    data->pointerId = touch.fingerId;
    data->position = touch.position;
    data->delta = touch.deltaPosition;

    std::vector<RaycastResult> hits = RaycastAll(touch.position);
    GameObject* current = hits.empty() ? nullptr : hits.front().gameObject.get();
    data->pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    switch (touch.phase) {
      case TouchPhase::Began: {
        data->pressPosition = touch.position;
        data->pointerPressRaycast = data->pointerCurrentRaycast;
        data->eligibleForClick = true;
        EnterExit(*data, current);
        GameObject* press = ExecuteHierarchy<IPointerDownHandler>(current, *data, &IPointerDownHandler::OnPointerDown);
        // A Button has no down handler, so this is how it becomes the press object and can be
        // clicked.
        if (!press) press = FindHandler<IPointerClickHandler>(current);
        data->pointerPress = press;
        data->rawPointerPress = current;
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary: EnterExit(*data, current); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        GameObject* press = data->pointerPress.get();
        Execute<IPointerUpHandler>(press, *data, &IPointerUpHandler::OnPointerUp);
        // The flag is read after the up call, so an up handler can still cancel the click.
        if (touch.phase == TouchPhase::Ended && data->eligibleForClick && press &&
            FindHandler<IPointerClickHandler>(current) == press)
          Execute<IPointerClickHandler>(press, *data, &IPointerClickHandler::OnPointerClick);
        data->eligibleForClick = false;
        data->pointerPress = nullptr;
        data->rawPointerPress = nullptr;
        // Gives the last entered handler its exit before the entry goes.
        EnterExit(*data, nullptr);
        pointers_.erase(touch.fingerId);
        break;
      }
    }
  }
}
