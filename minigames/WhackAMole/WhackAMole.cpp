/*
 * Passes one mole from hole to hole in a chain of callbacks. The controller's Start picks a hole
 * and hands it the mole through SetTarget; the hole's routine then moves the mole frame by frame
 * and, when the cycle ends, calls OnMoveComplete, which runs Start again. Both classes look at the
 * hammer through `tapAndMoveHummer`, the hole by way of the controller that SetTarget found.
 * `_currentHole` has to name the old hole until the next one is chosen.
 */
#include "minigames/WhackAMole/WhackAMole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"

// ---- WhackAMoleGameController ----

bool WhackAMoleGameController::HammerPosition(Vector3& out) const {
  const TapAndMove* hammer = tapAndMoveHummer.get();
  const Transform* moved = hammer ? hammer->Target() : nullptr;
  if (!moved) return false;
  out = moved->position();
  return true;
}

int WhackAMoleGameController::NearestHoleToHammer() const {
  Vector3 hammer;
  if (!HammerPosition(hammer)) return -1;
  int nearest = -1;
  float best = 0;
  for (size_t i = 0; i < holes.size(); ++i) {
    const WhackAMoleHole* hole = holes[i].get();
    // A dead entry is skipped but still counted by `i`, so the result can be compared with
    // positions in `holes`.
    if (!hole) continue;
    const float d = (hole->transform()->position() - hammer).sqrMagnitude();
    if (nearest < 0 || d < best) {
      nearest = static_cast<int>(i);
      best = d;
    }
  }
  return nearest;
}

WhackAMoleHole* WhackAMoleGameController::GetRandomHole() {
  const int n = static_cast<int>(holes.size());
  if (n == 0) {
    Debug::LogError("WhackAMoleGameController has no holes");
    return nullptr;
  }
  const int nearest = NearestHoleToHammer();
  // Drawn ahead of the branches, so the returns for one and two holes below, which ignore `a`,
  // still use up one number.
  const int a = URandom::gameplay().Range(0, n);
  const WhackAMoleHole* current = _currentHole.get();
  if (!current) return holes[a].get();
  if (n == 1) return holes[0].get();
  // With two holes only the hammer decides, so the same hole may come up twice running. Nearest 0
  // gives hole 1; nearest 1, or -1 without a hammer, gives hole 0.
  if (n == 2) return holes[nearest == 0 ? 1 : 0].get();
  // Scans from the drawn index and wraps round. With n = 4, a = 3, current 3 and nearest 0, it
  // passes over 3 and 0 and returns hole 1. At most two holes are ruled out, so null comes back
  // only when the others are dead.
  for (int step = 0; step < n; ++step) {
    const int i = (a + step) % n;
    WhackAMoleHole* hole = holes[i].get();
    if (hole && hole != current && i != nearest) return hole;
  }
  return nullptr;
}

void WhackAMoleGameController::Start() {
  // The old hole lets go of the mole first, but `_currentHole` keeps pointing at it during the
  // choice so that GetRandomHole can rule it out.
  if (WhackAMoleHole* previous = _currentHole.get()) previous->target = nullptr;
  _currentHole = GetRandomHole();
  if (WhackAMoleHole* hole = _currentHole.get()) hole->SetTarget(beaver.get(), [this] { OnMoveComplete(); });
}

void WhackAMoleGameController::LateUpdate() {
  const TapAndMove* hammer = tapAndMoveHummer.get();
  if (Reciver* hit = reciver.get()) hit->SetEnabled(!(hammer && hammer->isTracking));
}

void WhackAMoleGameController::OnMoveComplete() { Start(); }

void WhackAMoleGameController::Describe(Fields<WhackAMoleGameController> f) {
  f("holes", &WhackAMoleGameController::holes);
  f("beaver", &WhackAMoleGameController::beaver);
  f("tapAndMoveHummer", &WhackAMoleGameController::tapAndMoveHummer);
  f("reciver", &WhackAMoleGameController::reciver);
  f("_currentHole", &WhackAMoleGameController::_currentHole);
}

// ---- WhackAMoleHole ----

float WhackAMoleHole::DangerDistance() const { return dungerDist * CanvasUnitScale(gameObject()); }

// `out` is written only on success, so the result must be tested before the distance is used.
bool WhackAMoleHole::SqrDistanceToHammer(float& out) const {
  const WhackAMoleGameController* game = _whackAMoleGameController.get();
  const TapAndMove* hammer = game ? game->tapAndMoveHummer.get() : nullptr;
  const Transform* moved = hammer ? hammer->Target() : nullptr;
  if (!moved) return false;
  out = (moved->position() - transform()->position()).sqrMagnitude();
  return true;
}

bool WhackAMoleHole::LevelComplete() {
  const BaseLevel* level = GetBaseLevel();
  return level && level->complete;
}

void WhackAMoleHole::LiftMole(Transform* mole) {
  Transform* holeParent = transform()->parent();
  // UpdateTarget calls this on every held frame; the early return makes the move to the front
  // happen once per lift.
  if (mole->parent() == holeParent) return;
  mole->SetParent(holeParent, true);
  mole->SetAsLastSibling();
}

// Height follows half a sine wave: progress 0.25 gives about 0.71 of the way up, 0.5 the top, 1
// the bottom again. The clamp holds the mole at the bottom when the last step overshoots 1. Both
// end points are read on each call, so a hole that moves takes its mole along.
void WhackAMoleHole::PlaceMole(Transform* mole, float progress) {
  Transform* low = bottom.get();
  const Transform* high = top.get();
  if (!low || !high) return;
  if (mole->parent() != low) mole->SetParent(low, true);
  const float height = std::clamp(std::sin(progress * std::numbers::pi_v<float>), 0.0f, 1.0f);
  mole->SetPosition(low->position() + (high->position() - low->position()) * height);
}

void WhackAMoleHole::SetTarget(Transform* newTarget, std::function<void()> onComplete) {
  _whackAMoleGameController = GetComponentInParent<WhackAMoleGameController>(true);
  target = newTarget;
  if (!newTarget) return;
  if (Transform* low = bottom.get()) newTarget->SetParent(low, true);
  StartRoutine(UpdateTarget(std::move(onComplete)));
}

Routine WhackAMoleHole::UpdateTarget(std::function<void()> onComplete) {
  Transform* mole = target.get();
  co_await RoutineGuard{this, mole};
  // "Held" means the mole's own drag is following a finger now. (Its free flag starts cleared
  // and is only set by a first drag, so reading it would hold the mole from the start.)
  const Ref<TapAndMove> moleDrag = mole->GetComponent<TapAndMove>();
  float p = 0;
  while (true) {
    // Tested before the step, so the mole is shown at the bottom for a frame before the callback
    // hands it on.
    if (p >= 1) {
      if (onComplete) onComplete();
      co_return;
    }
    const TapAndMove* drag = moleDrag.get();
    if ((drag && drag->isTracking) || LevelComplete()) {
      LiftMole(mole);
    } else {
      float d2 = 0;
      const WhackAMoleGameController* game = _whackAMoleGameController.get();
      const TapAndMove* hammer = game ? game->tapAndMoveHummer.get() : nullptr;
      const float danger = DangerDistance();
      const bool threatened = hammer && hammer->isTracking && SqrDistanceToHammer(d2) && d2 < danger * danger;
      // Mirrors the progress about the peak: 0.2 becomes 0.8, where the sine has the same value,
      // so the mole doesn't jump. From then on `p` is at least 0.5 and can't be mirrored again in
      // this cycle.
      if (threatened && p < 0.5f) p = 1 - p;  // the same height, now sinking
      p += Time::deltaTime * speed * (threatened ? speedMulOnDanger : 1);
      PlaceMole(mole, p);
    }
    co_await NextFrame{};
  }
}

void WhackAMoleHole::Describe(Fields<WhackAMoleHole> f) {
  BaseTrigger::Describe(f);
  f("top", &WhackAMoleHole::top);
  f("bottom", &WhackAMoleHole::bottom);
  f("speed", &WhackAMoleHole::speed);
  f("speedMulOnDanger", &WhackAMoleHole::speedMulOnDanger);
  f("dungerDist", &WhackAMoleHole::dungerDist);
  f("target", &WhackAMoleHole::target);
  f("_whackAMoleGameController", &WhackAMoleHole::_whackAMoleGameController);
}
