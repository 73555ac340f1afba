/*
 * Moves the mouse a step a frame and lets it change direction only near the crossing it is heading
 * for. The controller's enabled flag is its running state: `Start` clears it, `StartGame` sets it,
 * and a cat or a dead end clears it again. At a crossing the controller takes over the chosen
 * corridor's direction and its next crossing, so the crossings form a linked graph that is walked
 * one link at a time.
 */
#include "minigames/MouseLab/MouseLab.h"

#include "components/motion/TriggerMotion.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/BaseLevel.h"

namespace MouseLab {

bool MouseLabCrossing::Direction::IsOpen() const {
  const RotateOnTrigger* d = door.get();
  return !d || d->Rotated();
}

// Two passes, so that an open wrong way wins wherever it stands in the list. With an open Correct
// way first and an Incorrect one second, the mouse takes the second; once that door is shut, it
// takes the first.
const MouseLabCrossing::Direction* MouseLabCrossing::GetNext() const {
  for (const Direction& d : directions)
    if (d.type == DirectionType::Incorrect && d.IsOpen()) return &d;
  for (const Direction& d : directions)
    if (d.IsOpen()) return &d;
  return nullptr;
}

void MouseLabCrossing::Direction::Describe(Fields<Direction> f) {
  f("type", &Direction::type)("direction", &Direction::direction);
  f("nextCrossing", &Direction::nextCrossing)("door", &Direction::door);
}

void MouseLabCrossing::Describe(Fields<MouseLabCrossing> f) { f("directions", &MouseLabCrossing::directions); }

void MouseLabGameController::Start() {
  SetEnabled(false);
  _direction = startDirection;
  for (const Ref<Reciver>& r : catRecivers)
    if (Reciver* cat = r.get()) cat->onComplete.Add(this, &MouseLabGameController::Stop);
}

void MouseLabGameController::StartGame() { SetEnabled(true); }

void MouseLabGameController::Update() {
  Transform* running = mouse.get();
  if (!running) return;
  // A turn and a step happen in the same frame, the step already in the new direction. The step
  // must stay short against the trigger zone: with a distance of 0.1 the zone is 0.2 across, and a
  // longer step can jump over the crossing.
  if (const MouseLabCrossing* crossing = currentCrossing.get();
      crossing && Vector3::Distance(running->position(), crossing->transform()->position()) < triggerCrossingDistance)
    if (!TurnAtCrossing()) return;
  running->SetPosition(running->position() + _direction * speed * Time::deltaTime);
}

bool MouseLabGameController::TurnAtCrossing() {
  // `Update` has just tested `currentCrossing`, so it is not null here.
  const MouseLabCrossing::Direction* way = currentCrossing->GetNext();
  if (!way) {
    if (BaseLevel* level = baseLevel.get()) level->OnRestart();
    SetEnabled(false);
    return false;
  }
  _direction = way->direction;
  // Moving on to the next crossing keeps this one from triggering again while the mouse is still
  // near it.
  currentCrossing = way->nextCrossing;
  return true;
}

void MouseLabGameController::Describe(Fields<MouseLabGameController> f) {
  f("mouse", &MouseLabGameController::mouse)("currentCrossing", &MouseLabGameController::currentCrossing);
  f("triggerCrossingDistance", &MouseLabGameController::triggerCrossingDistance);
  f("speed", &MouseLabGameController::speed)("startDirection", &MouseLabGameController::startDirection);
  f("baseLevel", &MouseLabGameController::baseLevel)("catRecivers", &MouseLabGameController::catRecivers);
  f("_direction", &MouseLabGameController::_direction);
  f.method("StartGame", &MouseLabGameController::StartGame);
}

}  // namespace MouseLab
