/*
 * Moves each car along a straight line from its start by a progress value between 0 and 1. The
 * green light only swaps the list of targets and sets every progress back to 0, after which a
 * finished trip no longer wraps.
 */
#include "minigames/RoadCrossing/RoadCrossingController.h"

#include "engine/core/Time.h"

void RoadCrossingController::Start() {
  _startPositions.clear();
  // A missing car still gets an entry, which keeps the lists parallel.
  for (const Ref<Image>& car : cars) _startPositions.push_back(car ? car->transform()->position() : Vector3{});
  _greenLight = false;
  _iterators.assign(cars.size(), 0);
  if (BaseTrigger* light = greenLightTrigger.get()) light->onComplete.Add(this, &RoadCrossingController::OnGreenLight);
}

void RoadCrossingController::OnDestroy() {
  if (BaseTrigger* light = greenLightTrigger.get())
    light->onComplete.Remove(this, &RoadCrossingController::OnGreenLight);
}

void RoadCrossingController::OnGreenLight() {
  // Without this, a car in mid-trip would jump to the same fraction of its way to the stop point.
  std::fill(_iterators.begin(), _iterators.end(), 0.0f);
  _greenLight = true;
}

void RoadCrossingController::Update() {
  // Placed before advancing, so a trip is shown at progress 0 first.
  PlaceCars();
  AdvanceTrips();
}

void RoadCrossingController::PlaceCars() {
  const std::vector<Ref<Transform>>& ends = _greenLight ? stopTransforms : endTransforms;
  for (size_t i = 0; i < cars.size() && i < _iterators.size(); ++i) {
    Image* car = cars[i].get();
    const Transform* end = i < ends.size() ? ends[i].get() : nullptr;
    if (!car || !end) continue;
    car->transform()->SetPosition(Vector3::Lerp(_startPositions[i], end->position(), _iterators[i]));
  }
}

void RoadCrossingController::AdvanceTrips() {
  for (size_t i = 0; i < _iterators.size(); ++i) {
    float& trip = _iterators[i];
    // A speed of 0.5 adds 0.01 in a frame of 0.02 s, so a trip takes 2 s. A car without a speed
    // stays put.
    trip = Mathf::Clamp01(trip + (i < speeds.size() ? speeds[i] : 0) * Time::deltaTime);
    if (!_greenLight && trip >= 1 - 0.001f) trip = 0;  // the next trip starts from the start
  }
}

void RoadCrossingController::Describe(Fields<RoadCrossingController> f) {
  f("cars", &RoadCrossingController::cars);
  f("endTransforms", &RoadCrossingController::endTransforms);
  f("stopTransforms", &RoadCrossingController::stopTransforms);
  f("speeds", &RoadCrossingController::speeds);
  f("greenLightTrigger", &RoadCrossingController::greenLightTrigger);
  f.method("OnGreenLight", &RoadCrossingController::OnGreenLight);
}
