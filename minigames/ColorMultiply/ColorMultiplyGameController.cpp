/*
 * Deals objects onto points once, in Start. Each pass draws a random free point, takes one object
 * out of the lists and parents it there, which is what makes the point count as taken when
 * FreePoints looks again. With five points, two main and four additional objects, both main ones
 * and three additional ones are placed.
 */
#include "minigames/ColorMultiply/ColorMultiplyGameController.h"

#include "foundation/URandom.h"

void ColorMultiplyGameController::Start() {
  for (const auto* list : {&mainObjects, &additionalObjects})
    for (const Ref<GameObject>& o : *list)
      if (GameObject* object = o.get()) object->SetActive(false);

  for (std::vector<Transform*> free = FreePoints(); !free.empty(); free = FreePoints()) {
    // TakeNextObject needs an entry in at least one list, and this check guarantees it. Every pass
    // removes one entry, so the loop ends even when listed objects are gone.
    if (mainObjects.empty() && additionalObjects.empty()) return;
    Transform* point = free[URandom::gameplay().Range(0, static_cast<int>(free.size()))];
    GameObject* object = TakeNextObject();
    if (!object) continue;  // a listed object that is gone: its place stays free for the next
    object->transform()->SetParent(point, false);
    object->transform()->SetLocalPosition(Vector3::zero());
    object->SetActive(true);
  }
}

std::vector<Transform*> ColorMultiplyGameController::FreePoints() const {
  std::vector<Transform*> free;
  for (const Ref<Transform>& p : points)
    if (Transform* point = p.get(); point && point->childCount() == 0) free.push_back(point);
  return free;
}

GameObject* ColorMultiplyGameController::TakeNextObject() {
  std::vector<Ref<GameObject>>& list = mainObjects.empty() ? additionalObjects : mainObjects;
  // This draw uses the core random stream, while the points are drawn from the gameplay stream.
  const int at = &list == &mainObjects ? 0 : URandom::core().Range(0, static_cast<int>(list.size()));
  GameObject* object = list[at].get();
  list.erase(list.begin() + at);
  return object;
}

void ColorMultiplyGameController::Describe(Fields<ColorMultiplyGameController> f) {
  BaseTrigger::Describe(f);
  f("points", &ColorMultiplyGameController::points);
  f("mainObjects", &ColorMultiplyGameController::mainObjects);
  f("additionalObjects", &ColorMultiplyGameController::additionalObjects);
}
