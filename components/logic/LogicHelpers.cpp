/*
 * Drives a trigger or a set of objects from player errors, a held finger or elapsed game time.
 * Each component subscribes to its source in Start and unsubscribes in OnDestroy; the finger
 * follower and the stage timer also do work per frame, based on what their handlers last stored.
 */
#include "components/logic/LogicHelpers.h"

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

// ErrorDetectorTrigger

void ErrorDetectorTrigger::Start() {
  if (GameController* controller = GameController::instance.get())
    controller->onError.Add(this, &ErrorDetectorTrigger::ErrorDetector);
}

void ErrorDetectorTrigger::ErrorDetector() {
  // Without autoReset the first error leaves the trigger complete, and later ones stop here until
  // something resets it.
  if (Complete) return;
  SetComplete();
  if (autoReset) Reset();
}

void ErrorDetectorTrigger::OnDestroy() {
  if (GameController* controller = GameController::instance.get())
    controller->onError.Remove(this, &ErrorDetectorTrigger::ErrorDetector);
}

void ErrorDetectorTrigger::Describe(Fields<ErrorDetectorTrigger> f) {
  BaseTrigger::Describe(f);
  f("autoReset", &ErrorDetectorTrigger::autoReset);
  f.method("ErrorDetector", &ErrorDetectorTrigger::ErrorDetector);
}

// FingerMove

void FingerMove::Start() {
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Add(this, &FingerMove::OnTap);
    tap->onReset.Add(this, &FingerMove::OnRelease);
  }
}

void FingerMove::OnTap() {
  // The finger is stored before completing, so observers of the completion already find it set.
  // OnRelease likewise clears it before the reset.
  if (Tap* tap = screenTap.get()) touchId = tap->touchId;
  SetComplete();
}

void FingerMove::OnRelease() {
  touchId = -1;
  Reset();
}

void FingerMove::Update() {
  if (logic::LevelEnded(GetBaseLevel()) || !IsTouched()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  // The finger's point on the level's plane: the object keeps its own depth, which is 0 where
  // a level lies in the world plane and the canvas distance where it lies on the game canvas.
  const Vector3 world = camera->ScreenToWorldPoint(GetTouchPosition());
  transform()->SetPosition({world.x, world.y, transform()->position().z});
}

void FingerMove::OnDestroy() {
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Remove(this, &FingerMove::OnTap);
    tap->onReset.Remove(this, &FingerMove::OnRelease);
  }
}

void FingerMove::Describe(Fields<FingerMove> f) {
  BaseTrigger::Describe(f);
  f("screenTap", &FingerMove::screenTap);
  f.method("OnTap", &FingerMove::OnTap);
  f.method("OnRelease", &FingerMove::OnRelease);
}

// TimerChanger

void TimerChanger::Start() {
  ShowAtIdx(startIdx);
  _timeLastChanged = Time::time;
  if (BaseTrigger* watched = inverseTrigger.get()) watched->onComplete.Add(this, &TimerChanger::OnInverseTrigger);
}

// Empty entries keep their place in the numbering. An idx outside the list hides all stages, so
// startIdx should lie within it.
void TimerChanger::ShowAtIdx(int idx) {
  _idx = idx;
  for (size_t i = 0; i < objects.size(); ++i)
    if (GameObject* stage = objects[i].get()) stage->SetActive(static_cast<int>(i) == _idx);
}

void TimerChanger::Update() {
  // At most one stage is dropped per frame, and the wait restarts from now: with delay 2 and a
  // last change at 10, a frame at 12.5 steps down and the next step comes after 14.5.
  if (_idx > 0 && Time::time - _timeLastChanged > delay) {
    ShowAtIdx(_idx - 1);
    _timeLastChanged = Time::time;
  }
}

void TimerChanger::OnInverseTrigger() {
  // The cast comes before the subtraction, so an empty list gives -1 and returns instead of
  // wrapping to a huge number. At the last stage the running wait is not extended.
  if (_idx >= static_cast<int>(objects.size()) - 1) return;
  ShowAtIdx(_idx + 1);
  // After a long stay at stage 0 the stored time is old; without this the next Update would step
  // straight down again.
  _timeLastChanged = Time::time;
}

void TimerChanger::OnDestroy() {
  if (BaseTrigger* watched = inverseTrigger.get()) watched->onComplete.Remove(this, &TimerChanger::OnInverseTrigger);
}

void TimerChanger::Describe(Fields<TimerChanger> f) {
  f("objects", &TimerChanger::objects);
  f("startIdx", &TimerChanger::startIdx);
  f("delay", &TimerChanger::delay);
  f("inverseTrigger", &TimerChanger::inverseTrigger);
  f("_timeLastChanged", &TimerChanger::_timeLastChanged);
  f("_idx", &TimerChanger::_idx);
  f.method("OnInverseTrigger", &TimerChanger::OnInverseTrigger);
}
