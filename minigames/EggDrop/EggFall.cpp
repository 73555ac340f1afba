/*
 * Turns the egg's contacts into a win or a restart of the level. Egg compares what it hits with
 * its two references and raises a call list for each; EggFallController listens to both from
 * Start, which also launches the drop and the time limit as separate routines. The two flags carry
 * the outcome between them: the landing reads whether the line was touched, and the time limit
 * reads whether there was a landing.
 */
#include "minigames/EggDrop/EggFall.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BaseLevel.h"

namespace {
void SetBodyType(Egg* egg, RigidbodyType2D type) {
  if (Rigidbody2D* body = egg ? egg->GetComponent<Rigidbody2D>() : nullptr) body->bodyType = type;
}
}  // namespace

void Egg::OnCollisionEnter2D(Collision2D* collision) {
  // The null test keeps an unset lineObject or floorObject from matching a collision that has no
  // object.
  const GameObject* other = collision->gameObject;
  if (other && other == lineObject.get()) onLineCollision.Invoke();
  if (other && other == floorObject.get()) onFloorCollision.Invoke();
}

void Egg::Describe(Fields<Egg> f) {
  f("lineObject", &Egg::lineObject)("floorObject", &Egg::floorObject);
  f("onLineCollision", &Egg::onLineCollision)("onFloorCollision", &Egg::onFloorCollision);
}

void EggFallController::Start() {
  if (Egg* e = egg.get()) {
    const Ref<EggFallController> self(this);
    e->onLineCollision.AddListener([self] {
      if (EggFallController* controller = self.get()) controller->OnLineCollision();
    });
    e->onFloorCollision.AddListener([self] {
      if (EggFallController* controller = self.get()) controller->OnFloorCollision();
    });
  }
  StartRoutine(DelayedStart());
  // Both routines start together, so completionTime includes the hanging: with delay 2 and
  // completionTime 5 the egg has 3 seconds to fall.
  StartRoutine(CheckCompletion());
}

Routine EggFallController::DelayedStart() {
  co_await RoutineGuard{this};
  SetBodyType(egg.get(), RigidbodyType2D::Static);
  co_await Seconds{delay};
  if (Egg* e = egg.get()) {
    // The body is made Dynamic before the object is activated, so an egg that was hidden while
    // waiting can fall as soon as it shows.
    SetBodyType(e, RigidbodyType2D::Dynamic);
    e->gameObject()->SetActive(true);
  }
}

Routine EggFallController::CheckCompletion() {
  co_await RoutineGuard{this};
  co_await Seconds{completionTime};
  if (!_floorCollided) Restart();
}

void EggFallController::OnLineCollision() { _eggCollided = true; }

void EggFallController::OnFloorCollision() {
  // The outcome is decided at the moment of landing, so the line must have been touched before
  // this call.
  if (_eggCollided) {
    StartRoutine(DelayedSetComplete(0.5f));
  } else {
    if (Egg* e = egg.get()) {
      SetBodyType(e, RigidbodyType2D::Static);
      e->gameObject()->SetActive(false);
    }
    if (GameObject* broken = brokenEgg.get()) broken->SetActive(true);
    StartRoutine(DelayedRestart(0.5f));
  }
  // Set for a broken egg as well as a saved one, so that CheckCompletion does not add a restart of
  // its own after a landing.
  _floorCollided = true;
}

Routine EggFallController::DelayedSetComplete(float seconds) {
  co_await RoutineGuard{this};
  co_await Seconds{seconds};
  SetComplete();
}

Routine EggFallController::DelayedRestart(float seconds) {
  co_await RoutineGuard{this};
  co_await Seconds{seconds};
  Restart();
}

void EggFallController::Restart() {
  if (BaseLevel* level = baseLevel.get()) level->OnRestart();
}

void EggFallController::Describe(Fields<EggFallController> f) {
  BaseTrigger::Describe(f);
  f("egg", &EggFallController::egg);
  f("delay", &EggFallController::delay);
  f("brokenEgg", &EggFallController::brokenEgg);
  f("baseLevel", &EggFallController::baseLevel);
  f("completionTime", &EggFallController::completionTime);
  f("_eggCollided", &EggFallController::_eggCollided);
  f("_floorCollided", &EggFallController::_floorCollided);
  f.method("OnLineCollision", &EggFallController::OnLineCollision);
  f.method("OnFloorCollision", &EggFallController::OnFloorCollision);
}
