/*
 * Drives the mole from the holes' own Update instead of a routine, with the enabled flag as the
 * cycle's switch. NextStep picks a hole, whose SetTarget stores the callback and enables the
 * component; Update advances `_progress` and disables the component at the end, and OnDisable then
 * calls back into NextStep. Swallowing feeds the same chain: WhackAMoleReciver deactivates a hole
 * and reports it to OnRecieve, which shrinks `holes` until LastManStanding starts the final phase.
 */
#include "minigames/WhackAMoleModified/WhackAMoleModified.h"

#include <algorithm>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "game/BaseLevel.h"

// ---- WhackAMoleModifiedGameController ----

void WhackAMoleModifiedGameController::Start() {
  _recivers.clear();
  for (const Ref<WhackAMoleHole>& h : holes) {
    const WhackAMoleHole* hole = h.get();
    WhackAMoleReciver* swallow = hole ? hole->GetComponent<WhackAMoleReciver>() : nullptr;
    // A hole without a WhackAMoleReciver still takes its turn with the mole; it just reports no
    // swallowing.
    if (!swallow) continue;
    swallow->onNext.Add(this, &WhackAMoleModifiedGameController::OnRecieve);
    _recivers.emplace_back(swallow);
  }
  NextStep();
}

// The empty body has to stay: the inherited step would enable `reciver` whenever the hammer isn't
// held, even with several holes left.
void WhackAMoleModifiedGameController::LateUpdate() {}

WhackAMoleHole* WhackAMoleModifiedGameController::GetRandomHole() {
  if (holes.size() == 1) return holes[0].get();
  return WhackAMoleGameController::GetRandomHole();
}

bool WhackAMoleModifiedGameController::LevelBeingCleared() const {
  if (!isActiveAndEnabled()) return true;
  // The mark may sit on an ancestor rather than on this object, so the whole chain up to the root
  // is checked.
  for (const Transform* t = transform(); t; t = t->parent())
    if (t->gameObject()->IsDestroyPending()) return true;
  return false;
}

void WhackAMoleModifiedGameController::NextStep() {
  if (LevelBeingCleared()) return;
  _currentHole = GetRandomHole();
  if (WhackAMoleHole* hole = _currentHole.get()) hole->SetTarget(beaver.get(), [this] { NextStep(); });
}

void WhackAMoleModifiedGameController::OnRecieve(GameObject* target) {
  if (!target) return;
  const WhackAMoleHole* hole = target->GetComponent<WhackAMoleHole>();
  const WhackAMoleReciver* swallow = target->GetComponent<WhackAMoleReciver>();
  std::erase_if(holes, [hole](const Ref<WhackAMoleHole>& h) { return h.get() == hole; });
  std::erase_if(_recivers, [swallow](const Ref<WhackAMoleReciver>& r) { return r.get() == swallow; });
  // With three holes, the first swallowing leaves two and play goes on; the second leaves one and
  // starts the final phase.
  if (holes.size() == 1) LastManStanding();
}

void WhackAMoleModifiedGameController::LastManStanding() {
  auto* last = dynamic_cast<WhackAMoleHoleModified*>(holes[0].get());
  if (!last) {
    Debug::LogError("WhackAMoleModifiedGameController: the last hole is not a WhackAMoleHoleModified");
    return;
  }
  // The flag is set before NextStep so that the coming cycle runs without dodging from its first
  // frame. If this hole already holds the mole, SetTarget replaces the callback and restarts the
  // cycle at the bottom.
  last->LastManStanding();
  if (Reciver* hit = reciver.get()) hit->SetEnabled(true);
  NextStep();
}

void WhackAMoleModifiedGameController::Describe(Fields<WhackAMoleModifiedGameController> f) {
  WhackAMoleGameController::Describe(f);
  f("_recivers", &WhackAMoleModifiedGameController::_recivers);
}

// ---- WhackAMoleHoleModified ----

void WhackAMoleHoleModified::OnEnable() {
  _whackAMoleGameController = gameController;
  _tapAndMove = GetComponent<TapAndMove>();
}

// Runs at the end of a cycle and also when a hole is swallowed while it holds the mole, so the
// mole moves on in both cases. The callback is moved out and the field cleared before the call,
// because NextStep may pick this same hole and store a new callback here, which must not be wiped.
void WhackAMoleHoleModified::OnDisable() {
  std::function<void()> done = std::move(_onComplete);
  _onComplete = nullptr;
  if (done) done();
}

// The mole, the callback and the zero progress are all in place before the component is enabled,
// so Update never starts on the last cycle's values.
void WhackAMoleHoleModified::SetTarget(Transform* newTarget, std::function<void()> onComplete) {
  target = newTarget;
  _onComplete = std::move(onComplete);
  if (Transform* low = bottom.get(); low && newTarget) newTarget->SetParent(low, true);
  _progress = 0;
  SetEnabled(true);
}

// Restarts the cycle with the mole and callback already stored.
void WhackAMoleHoleModified::StartUpdating() {
  _progress = 0;
  SetEnabled(true);
}

void WhackAMoleHoleModified::LastManStanding() { _lastManStanding = true; }

// Dragging this hole can trigger the dodge too, but the distance measured is still the one to the
// hammer, so without a hammer the result is false.
bool WhackAMoleHoleModified::Threatened() {
  const WhackAMoleGameController* game = _whackAMoleGameController.get();
  const TapAndMove* hammer = game ? game->tapAndMoveHummer.get() : nullptr;
  const TapAndMove* own = _tapAndMove.get();
  if (!((hammer && hammer->isTracking) || (own && own->isTracking))) return false;
  float d2 = 0;
  const float danger = DangerDistance();
  return SqrDistanceToHammer(d2) && d2 < danger * danger;
}

void WhackAMoleHoleModified::StopAtLevelComplete(Transform* mole) {
  LiftMole(mole);
  // Must come before SetEnabled(false), since OnDisable would otherwise call it.
  _onComplete = nullptr;  // a won level asks for no next hole
  SetEnabled(false);
}

void WhackAMoleHoleModified::Update() {
  Transform* mole = target.get();
  if (!mole) return;
  if (_progress >= 1) {
    // Disabling is what ends the cycle: OnDisable passes the mole on.
    SetEnabled(false);
    return;
  }
  if (LevelComplete()) {
    StopAtLevelComplete(mole);
    return;
  }
  float factor = 1;
  if (!_lastManStanding && Threatened()) {
    // With progress 0.3, speed 1, factor 2 and a frame of 0.02 s, the mirror gives 0.7 and the
    // step below 0.74.
    if (_progress < 0.5f) _progress = 1 - _progress;
    factor = speedMulOnDanger;
  }
  _progress += factor * speed * Time::deltaTime;
  PlaceMole(mole, _progress);
}

Routine WhackAMoleHoleModified::UpdateTarget(std::function<void()> onComplete) {
  if (!_lastManStanding) {
    co_await WhackAMoleHole::UpdateTarget(std::move(onComplete));
    _onComplete = nullptr;
    co_return;
  }
  Transform* mole = target.get();
  co_await RoutineGuard{this, mole};
  float p = 0;
  while (p < 1) {
    if (LevelComplete()) {
      LiftMole(mole);
    } else {
      p += Time::deltaTime * speed;
      PlaceMole(mole, p);
    }
    co_await NextFrame{};
  }
  // Cleared before the call, so a new callback stored during it survives.
  _onComplete = nullptr;
  if (onComplete) onComplete();
}

void WhackAMoleHoleModified::Describe(Fields<WhackAMoleHoleModified> f) {
  WhackAMoleHole::Describe(f);
  f("gameController", &WhackAMoleHoleModified::gameController);
  f("_lastManStanding", &WhackAMoleHoleModified::_lastManStanding);
  f("_progress", &WhackAMoleHoleModified::_progress);
  f("_tapAndMove", &WhackAMoleHoleModified::_tapAndMove);
}

// ---- WhackAMoleReciver ----

void WhackAMoleReciver::Start() {
  _tapAndMove = GetComponent<TapAndMove>();
  completes.assign(targets.size(), false);
}

// The limit itself counts as in range. A radius of 10 at a canvas scale of 0.01 gives r = 0.1,
// compared as 0.01 with the squared distance.
bool WhackAMoleReciver::CheckTargetInRange(GameObject* target) {
  const float r = radius * CanvasUnitScale(gameObject());
  return (target->transform()->position() - transform()->position()).sqrMagnitude() <= r * r;
}

void WhackAMoleReciver::Update() {
  if (Complete) return;
  const TapAndMove* drag = _tapAndMove.get();
  if (!drag || !drag->isTracking) return;
  for (size_t i = 0; i < targets.size() && i < completes.size(); ++i) {
    GameObject* other = targets[i].get();
    // The active check also passes over a hole that another hole has already swallowed, so it
    // isn't reported again.
    if (completes[i] || !other || !other->activeInHierarchy() || !CheckTargetInRange(other)) continue;
    completes[i] = true;
    // Deactivation comes before the report, so a swallowed hole with the mole calls NextStep while
    // it is still listed in `holes`. If two were left, OnRecieve then cuts the list to one and
    // LastManStanding sends the mole to the survivor.
    other->SetActive(false);
    onNext.Invoke(other);
  }
}

void WhackAMoleReciver::Describe(Fields<WhackAMoleReciver> f) {
  BaseTrigger::Describe(f);
  f("radius", &WhackAMoleReciver::radius);
  f("targets", &WhackAMoleReciver::targets);
  f("_tapAndMove", &WhackAMoleReciver::_tapAndMove);
}
