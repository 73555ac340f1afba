/*
 * Chains the knives through the receiver: a catch that sticks starts the next knife's hang and
 * drop and points the receiver at it. _knifeIdx names the knife in play, and _angles holds the
 * places already taken. A catch too close to one of those ends the chain, leaving the rest to the
 * level's restart.
 */
#include "minigames/KnifeFalling/KnifeFallingGameController.h"

#include <cmath>

#include "components/receivers/Reciver.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BaseLevel.h"

namespace {
void SetBodyType(GameObject* knife, RigidbodyType2D type) {
  if (Rigidbody2D* body = knife->GetComponent<Rigidbody2D>()) body->bodyType = type;
}
}  // namespace

void KnifeFallingGameController::Start() {
  if (Reciver* reciver = knifeReciver.get()) reciver->onComplete.Add(this, &KnifeFallingGameController::OnRecive);
  _angles.clear();
  // Only OnRecive sets the receiver's target, and only from the second knife on, so the first
  // knife must already be its target at the start.
  StartKnife(0);
}

void KnifeFallingGameController::OnDestroy() {
  if (Reciver* reciver = knifeReciver.get()) reciver->onComplete.Remove(this, &KnifeFallingGameController::OnRecive);
}

void KnifeFallingGameController::StartKnife(int index) {
  if (index < 0 || static_cast<size_t>(index) >= knives.size()) return;
  if (GameObject* knife = knives[static_cast<size_t>(index)].get()) StartRoutine(DelayedActivation(knife));
}

Routine KnifeFallingGameController::DelayedActivation(GameObject* knife) {
  co_await RoutineGuard{knife};
  // Made static before it is shown, so gravity can't pull it down during the delay.
  SetBodyType(knife, RigidbodyType2D::Static);
  knife->SetActive(true);
  co_await Seconds{delay};
  SetBodyType(knife, RigidbodyType2D::Dynamic);
}

void KnifeFallingGameController::OnRecive() {
  // After the last knife _knifeIdx equals knives.size(), so a further catch is ignored.
  if (_knifeIdx < 0 || static_cast<size_t>(_knifeIdx) >= knives.size()) return;
  if (GameObject* knife = knives[static_cast<size_t>(_knifeIdx)].get()) {
    knife->transform()->SetParent(transform(), true);
    SetBodyType(knife, RigidbodyType2D::Static);
  }
  const float angle = transform()->localEulerAngles().z;
  // Tested before the angle is stored; otherwise the knife would be compared with itself, and 0
  // degrees is too close whenever dAngle is positive.
  if (TooClose(angle)) {
    if (BaseLevel* level = baseLevel.get()) level->OnRestart();
    return;
  }
  _angles.push_back(angle);
  if (static_cast<size_t>(_knifeIdx) < remainedKnives.size())
    if (GameObject* marker = remainedKnives[static_cast<size_t>(_knifeIdx)].get()) marker->SetActive(false);
  _knifeIdx += 1;
  if (static_cast<size_t>(_knifeIdx) < knives.size()) {
    StartKnife(_knifeIdx);
    if (Reciver* reciver = knifeReciver.get()) {
      reciver->target = knives[static_cast<size_t>(_knifeIdx)];
      reciver->Reset();
    }
  } else {
    SetComplete();
  }
}

bool KnifeFallingGameController::TooClose(float angle) const {
  // With dAngle 20, a stuck knife at 350 and a new one at 5 are 15 degrees apart across zero, so
  // they clash; exactly 20 is allowed.
  for (float stuck : _angles)
    if (std::abs(Mathf::DeltaAngle(stuck, angle)) < dAngle) return true;
  return false;
}

void KnifeFallingGameController::Describe(Fields<KnifeFallingGameController> f) {
  BaseTrigger::Describe(f);
  f("knives", &KnifeFallingGameController::knives);
  f("knifeReciver", &KnifeFallingGameController::knifeReciver);
  f("baseLevel", &KnifeFallingGameController::baseLevel);
  f("delay", &KnifeFallingGameController::delay);
  f("dAngle", &KnifeFallingGameController::dAngle);
  f("remainedKnives", &KnifeFallingGameController::remainedKnives);
  f("_knifeIdx", &KnifeFallingGameController::_knifeIdx);
  f("_angles", &KnifeFallingGameController::_angles);
}
