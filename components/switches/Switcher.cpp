/*
 * Swaps objects between slots when a dragged one touches another occupied slot. The collision
 * handler exchanges the two parents, each object then glides to the centre of its new slot in the
 * physics step, and a frame later each slot checks what it holds. Swaps and checks happen only
 * while a level is in play.
 */
#include "components/switches/Switcher.h"

#include "components/input/TapAndMove.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
/// The current level, when there is one that is neither won nor restarting.
bool LevelInPlay() {
  const GameController* controller = GameController::instance.get();
  const BaseLevel* level = controller ? controller->currentLevel.get() : nullptr;
  return level && !level->complete && !level->restarting;
}
}  // namespace

// ---- SwitcherReciver ----

SwitcherObject* SwitcherReciver::GetChild() const { return GetComponentInChildren<SwitcherObject>(); }

void SwitcherReciver::CheckForComplete() {
  // Listeners are told before the slot's own state changes, so they still see the previous one.
  onCheckForComplete.Invoke();
  if (originalSwitcherObject) {
    if (GetChild() == originalSwitcherObject.get())
      SetComplete();
    else
      Reset();
    return;
  }
  SetComplete();  // a slot without a home object only signals each arrival
  Reset();
}

void SwitcherReciver::Describe(Fields<SwitcherReciver> f) {
  BaseTrigger::Describe(f);
  f("originalSwitcherObject", &SwitcherReciver::originalSwitcherObject);
}

// ---- SwitcherObject ----

void SwitcherObject::Start() {
  if (!parentSwitcherReciver) parentSwitcherReciver = GetComponentInParent<SwitcherReciver>();
  if (!tapAndMove) tapAndMove = GetComponent<TapAndMove>();
}

void SwitcherObject::SetParentReciver(SwitcherReciver* newReciver) {
  if (!newReciver) return;
  parentSwitcherReciver = newReciver;
  transform()->SetParent(newReciver->transform(), true);
  StartRoutine(CheckParent());
}

Routine SwitcherObject::CheckParent() {
  if (!LevelInPlay()) co_return;
  // By the next frame both halves of a swap are done. Checked at once, the first slot would still
  // hold both objects. The level is tested again because it may have been won or restarted
  // meanwhile.
  co_await NextFrame{};
  if (!LevelInPlay()) co_return;
  if (SwitcherReciver* slot = parentSwitcherReciver.get()) slot->CheckForComplete();
}

void SwitcherObject::FixedUpdate() {
  const TapAndMove* drag = tapAndMove.get();
  if (drag && drag->isTracking) return;
  Transform* t = transform();
  // Each step covers a share of the remaining distance: at 0.02 s and a magnetSpeed of 10 that is
  // a fifth, so 1 becomes 0.8, then 0.64.
  t->SetLocalPosition(Vector3::Lerp(t->localPosition(), Vector3::zero(), Time::fixedDeltaTime * magnetSpeed));
}

void SwitcherObject::OnTriggerEnter2D(Collider2D* other) {
  if (IsDestroyPending() || !other || !LevelInPlay()) return;
  SwitcherReciver* slot = other->GetComponent<SwitcherReciver>();
  if (!slot || slot == parentSwitcherReciver.get()) return;
  SwitcherObject* resident = slot->GetChild();
  // An empty slot takes nothing; objects only trade places.
  if (!resident) return;
  // The resident moves first, while parentSwitcherReciver still names the old slot. If this object
  // moved first, the resident would be sent back to the slot it is already in.
  resident->SetParentReciver(parentSwitcherReciver.get());
  SetParentReciver(slot);
  if (TapAndMove* drag = tapAndMove.get()) drag->ClearState();  // the finger no longer carries it
}

void SwitcherObject::Describe(Fields<SwitcherObject> f) {
  f("parentSwitcherReciver", &SwitcherObject::parentSwitcherReciver)("tapAndMove", &SwitcherObject::tapAndMove);
  f("magnetSpeed", &SwitcherObject::magnetSpeed)("set", &SwitcherObject::set);
}
