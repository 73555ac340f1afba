/*
 * Drives an object's local height through a small state machine. The two counter handlers only
 * change the state; Update does all the moving, so a completion takes effect at the next Update
 * that runs. Start records the height the bobbing is measured from, and both descents share Lower,
 * differing only in their speed and in what happens on landing.
 */
#include "components/motion/BallonFlyTrigger.h"

#include <cmath>

#include "components/logic/Combinators.h"
#include "components/switches/Changer.h"
#include "engine/core/Time.h"

using State = BallonFlyTriggerStates;

void BallonFlyTrigger::Start() {
  _startY = transform()->localPosition().y;
  if (MultyTriggerCounter* down = downCounter.get()) down->onComplete.Add(this, &BallonFlyTrigger::OnDownActivate);
  if (MultyTriggerCounter* drop = dropCounter.get()) drop->onComplete.Add(this, &BallonFlyTrigger::OnDropActivate);
}

void BallonFlyTrigger::OnDestroy() {
  if (MultyTriggerCounter* down = downCounter.get()) down->onComplete.Remove(this, &BallonFlyTrigger::OnDownActivate);
  if (MultyTriggerCounter* drop = dropCounter.get()) drop->onComplete.Remove(this, &BallonFlyTrigger::OnDropActivate);
}

// Only a bobbing balloon starts to sink. A completion that comes during the drop or after landing
// is ignored, so it can neither slow the fall nor restart a landed balloon.
void BallonFlyTrigger::OnDownActivate() {
  if (_ballonFlyTriggerState == State::Fly) _ballonFlyTriggerState = State::Down;
}

void BallonFlyTrigger::OnDropActivate() {
  if (_ballonFlyTriggerState == State::Fly || _ballonFlyTriggerState == State::Down)
    _ballonFlyTriggerState = State::Drop;
}

bool BallonFlyTrigger::Lower(float distance) {
  Vector3 p = transform()->localPosition();
  p.y -= distance;
  // With bottomY -3.54, a balloon at -3.5 lowered by 0.1 would reach -3.6; it is put at -3.54 and
  // true is returned. The clamp keeps a long frame from pushing it through the ground.
  const bool landed = p.y <= bottomY;
  if (landed) p.y = bottomY;
  transform()->SetLocalPosition(p);
  return landed;
}

void BallonFlyTrigger::Update() {
  switch (_ballonFlyTriggerState) {
    case State::Fly: {
      Vector3 p = transform()->localPosition();
      // The height is computed afresh from _startY instead of being added to the last one, so the
      // bobbing cannot drift. The product is taken in double and narrowed afterwards, which keeps
      // long game times precise.
      p.y = _startY + std::sin(static_cast<float>(Time::timeAsDouble * flyWaveSpeed)) * flyDelta;
      transform()->SetLocalPosition(p);
      break;
    }
    case State::Down:
      if (Lower(downSpeed * Time::deltaTime)) {
        SetComplete();
        // Leaving Down here keeps the next frame from landing, and completing, a second time.
        _ballonFlyTriggerState = State::Stop;
      }
      break;
    case State::Drop:
      if (Lower(dropSpeed * Time::deltaTime)) {
        if (Changer* changer = dropChanger.get()) changer->OnComplete();
        _ballonFlyTriggerState = State::Stop;
      }
      break;
    case State::Stop:
      break;
  }
}

void BallonFlyTrigger::Describe(Fields<BallonFlyTrigger> f) {
  BaseTrigger::Describe(f);
  f("flyDelta", &BallonFlyTrigger::flyDelta);
  f("flyWaveSpeed", &BallonFlyTrigger::flyWaveSpeed);
  f("downSpeed", &BallonFlyTrigger::downSpeed);
  f("dropSpeed", &BallonFlyTrigger::dropSpeed);
  f("downCounter", &BallonFlyTrigger::downCounter);
  f("dropCounter", &BallonFlyTrigger::dropCounter);
  f("bottomY", &BallonFlyTrigger::bottomY);
  f("dropChanger", &BallonFlyTrigger::dropChanger);
  f("_ballonFlyTriggerState", &BallonFlyTrigger::_ballonFlyTriggerState);
  f("_startY", &BallonFlyTrigger::_startY);
  f.method("OnDownActivate", &BallonFlyTrigger::OnDownActivate);
  f.method("OnDropActivate", &BallonFlyTrigger::OnDropActivate);
}
