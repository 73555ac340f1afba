/*
 * Three triggers that work through completion handlers added in Start and removed in OnDestroy. A
 * die rolls in a routine, stores its face and completes; DiceRollingController hears that, counts
 * the landing and compares the sum of the faces once enough have come in. DiceMirrorController
 * stands apart: it remembers one visit to the mirror and uses it to judge taps on the die.
 */
#include "minigames/Dice/DiceGames.h"

#include "components/input/Tap.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "game/BaseLevel.h"

// ---- DiceRolling ----

void DiceRolling::Start() {
  // Null when the object has a plain transform; RotateUsingSpeed then turns that one instead.
  _rectTransform = dynamic_cast<RectTransform*>(transform());
  CurrentDice = startDice;
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Add(this, &DiceRolling::OnTriggerActivate);
}

void DiceRolling::OnDestroy() {
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Remove(this, &DiceRolling::OnTriggerActivate);
}

void DiceRolling::OnTriggerActivate() {
  // Clears the previous completion so that this roll can complete again.
  Reset();
  StartRoutine(Rotate());
}

Routine DiceRolling::Rotate() {
  const float start = Time::time;
  float speed = rotationSpeed;
  // The wait stands in the loop header, so `continue` passes through it as well, and the first
  // turn happens without waiting.
  for (;; co_await NextFrame{}) {
    if (Time::time - start <= maxSpeedDuration) {
      RotateUsingSpeed(rotationSpeed);
      continue;
    }
    // With the defaults, the die turns at 10 degrees a second for 3 s, then loses 1 per second and
    // lands about 10 s later.
    speed -= deceleration * Time::deltaTime;
    // Leaves before turning, so a speed below zero never spins the die backwards.
    if (speed <= 0) break;
    RotateUsingSpeed(speed);
  }
  Land();
}

void DiceRolling::Land() {
  const int face = Random::Range(0, static_cast<int>(sprites.size()));
  // The size test keeps an empty sprite list from being indexed; the die still lands and
  // completes.
  if (Image* image = diceImage.get(); image && face < static_cast<int>(sprites.size())) image->sprite = sprites[face];
  // Must be set before SetComplete, whose handlers include OnDiceReady, which reads it for the
  // sum. Face 2 shows `sprites[2]` and counts as 3.
  CurrentDice = face + 1;
  SetComplete();
}

void DiceRolling::RotateUsingSpeed(float speed) {
  Transform* t = _rectTransform ? _rectTransform.get() : transform();
  Vector3 angles = t->localEulerAngles();
  angles.z += Time::deltaTime * speed;
  t->SetLocalEulerAngles(angles);
}

void DiceRolling::Describe(Fields<DiceRolling> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &DiceRolling::waitForTrigger);
  f("maxSpeedDuration", &DiceRolling::maxSpeedDuration);
  f("rotationSpeed", &DiceRolling::rotationSpeed);
  f("deceleration", &DiceRolling::deceleration);
  f("startDice", &DiceRolling::startDice);
  f("diceImage", &DiceRolling::diceImage);
  f("sprites", &DiceRolling::sprites);
  f("_rectTransform", &DiceRolling::_rectTransform);
  f("CurrentDice", &DiceRolling::CurrentDice);
}

// ---- DiceRollingController ----

void DiceRollingController::Start() {
  if (BaseTrigger* t = resetTrigger.get()) t->onComplete.Add(this, &DiceRollingController::OnReset);
  for (const Ref<DiceRolling>& die : dices)
    if (DiceRolling* d = die.get()) d->onComplete.Add(this, &DiceRollingController::OnDiceReady);
}

void DiceRollingController::OnDestroy() {
  if (BaseTrigger* t = resetTrigger.get()) t->onComplete.Remove(this, &DiceRollingController::OnReset);
  for (const Ref<DiceRolling>& die : dices)
    if (DiceRolling* d = die.get()) d->onComplete.Remove(this, &DiceRollingController::OnDiceReady);
}

void DiceRollingController::OnReset() { _numActivated = 0; }

void DiceRollingController::OnDiceReady() {
  ++_numActivated;
  // With two dice and a desired sum of 7, the first landing only counts; the second checks the
  // sum, and 3 + 4 completes.
  if (_numActivated >= static_cast<int>(dices.size()) && CheckSum()) SetComplete();
}

bool DiceRollingController::CheckSum() {
  int sum = 0;
  // Adds the faces shown now; a die that no longer exists adds nothing.
  for (const Ref<DiceRolling>& die : dices)
    if (const DiceRolling* d = die.get()) sum += d->CurrentDice;
  return sum == desiredSum;
}

void DiceRollingController::Describe(Fields<DiceRollingController> f) {
  BaseTrigger::Describe(f);
  f("dices", &DiceRollingController::dices);
  f("resetTrigger", &DiceRollingController::resetTrigger);
  f("desiredSum", &DiceRollingController::desiredSum);
  f("_numActivated", &DiceRollingController::_numActivated);
}

// ---- DiceMirrorController ----

void DiceMirrorController::Start() {
  if (TapAndMoveReciver* r = mirrorReciver.get()) r->onComplete.Add(this, &DiceMirrorController::SetMirror);
  if (Tap* t = tap.get()) t->onComplete.Add(this, &DiceMirrorController::OnTap);
  // The cast makes the object match the base class's method pointer, and OnDestroy repeats the
  // same pair to remove it. This path does not look at `_wasInMirror`, so a tap on the reflection
  // completes at any time.
  if (Tap* t = mirrorTap.get()) t->onComplete.Add(static_cast<BaseTrigger*>(this), &BaseTrigger::SetComplete);
}

void DiceMirrorController::OnDestroy() {
  if (TapAndMoveReciver* r = mirrorReciver.get()) r->onComplete.Remove(this, &DiceMirrorController::SetMirror);
  if (Tap* t = tap.get()) t->onComplete.Remove(this, &DiceMirrorController::OnTap);
  if (Tap* t = mirrorTap.get()) t->onComplete.Remove(static_cast<BaseTrigger*>(this), &BaseTrigger::SetComplete);
}

// Nothing here clears the flag again, so one visit to the mirror is enough even if the die is
// dragged out.
void DiceMirrorController::SetMirror() { _wasInMirror = true; }

void DiceMirrorController::OnTap() {
  if (_wasInMirror) {
    SetComplete();
    return;
  }
  // An assigned level takes precedence over the one GetBaseLevel finds; with neither, the early
  // tap has no effect.
  if (BaseLevel* level = baseLevel ? baseLevel.get() : GetBaseLevel()) level->OnError();
}

void DiceMirrorController::Describe(Fields<DiceMirrorController> f) {
  BaseTrigger::Describe(f);
  f("mirrorReciver", &DiceMirrorController::mirrorReciver);
  f("baseLevel", &DiceMirrorController::baseLevel);
  f("tap", &DiceMirrorController::tap);
  f("mirrorTap", &DiceMirrorController::mirrorTap);
  f("_wasInMirror", &DiceMirrorController::_wasInMirror);
}
