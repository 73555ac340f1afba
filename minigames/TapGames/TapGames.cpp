/*
 * Runs a race whose runners move by themselves while completions of a target speed them up, and a
 * button that jumps away until its tap completes. Both are driven by events: Start subscribes and
 * OnDestroy removes the same handlers. In the race StartGame and StopGame only set flags,
 * animations and the time of the latest completion, while Update moves the runners and judges the
 * finish. The button's jumps are independent; each release measures anew from where the button
 * stands.
 */
#include "minigames/TapGames/TapGames.h"

#include <cmath>

#include "components/effects/FrameAnimation.h"
#include "components/input/Hold.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "foundation/URandom.h"

namespace {
// The speed arrays may be shorter than the runner list; a missing entry adds nothing to the
// runner's speed.
float At(const std::vector<float>& values, size_t i) { return i < values.size() ? values[i] : 0.0f; }
}  // namespace

// ---- RaceGameController ----

void RaceGameController::Start() {
  if (BaseTrigger* t = target.get()) t->onComplete.Add(this, &RaceGameController::StartGame);
  // With a finish line the level's final trigger plays no part; `_finalTrigger` stays empty and
  // OnDestroy passes over it.
  if (useFinish) return;
  if (const BaseLevel* level = logic::CurrentLevel()) _finalTrigger = level->finalTrigger;
  if (BaseTrigger* final = _finalTrigger.get()) final->onComplete.Add(this, &RaceGameController::StopGame);
}

void RaceGameController::OnDestroy() {
  if (BaseTrigger* t = target.get()) t->onComplete.Remove(this, &RaceGameController::StartGame);
  if (BaseTrigger* final = _finalTrigger.get()) final->onComplete.Remove(this, &RaceGameController::StopGame);
}

void RaceGameController::SetAnimating(BaseTrigger* runner, bool on) {
  if (!runner) return;
  if (auto* animation = runner->GetComponent<FrameAnimation>()) animation->isAnimate = on;
}

void RaceGameController::StartGame() {
  // Only the first call starts the runners, yet each call renews the burst. With `addSpeedTime`
  // 0.5, completions at 10.0 and 10.3 keep it open until 10.8: bursts are prolonged, not added up.
  if (!_isStart) {
    for (const Ref<BaseTrigger>& runner : players) SetAnimating(runner.get(), true);
    _isStart = true;
  }
  _lastTime = Time::time;
}

void RaceGameController::StopGame() {
  // A stop before the start is ignored, so it does not block a race that has yet to begin. After a
  // real stop nothing here clears `_isStop`, and Update stays idle.
  if (!_isStart) return;
  for (const Ref<BaseTrigger>& runner : players) SetAnimating(runner.get(), false);
  _isStop = true;
}

void RaceGameController::Update() {
  if (!_isStart || _isStop) return;
  const bool burst = Time::time - _lastTime <= addSpeedTime;
  for (size_t i = 0; i < players.size(); ++i) {
    BaseTrigger* runner = players[i].get();
    if (!runner) continue;
    SetAnimating(runner, !runner->Complete);
    if (runner->Complete && !alwaysRun) continue;
    // With speed 100, extra 50 and a frame of 0.02 seconds a runner moves 3 units during a burst
    // and 2 otherwise.
    const float speed = At(speeds, i) + (burst ? At(additionalSpeeds, i) : 0.0f);
    Transform* t = runner->transform();
    t->TranslateX(speed * Time::deltaTime);
    if (!useFinish || t->localPosition().x < finish) continue;
    StopGame();
    // The place in `players` decides the outcome, so reordering that list changes who may win.
    if (i <= 1)
      logic::LevelRestart();
    else
      SetComplete();
  }
}

void RaceGameController::Describe(Fields<RaceGameController> f) {
  BaseTrigger::Describe(f);
  f("target", &RaceGameController::target);
  f("players", &RaceGameController::players);
  f("speeds", &RaceGameController::speeds);
  f("additionalSpeeds", &RaceGameController::additionalSpeeds);
  f("addSpeedTime", &RaceGameController::addSpeedTime);
  f("finish", &RaceGameController::finish);
  f("useFinish", &RaceGameController::useFinish);
  f("alwaysRun", &RaceGameController::alwaysRun);
  f("_isStart", &RaceGameController::_isStart);
  f("_isStop", &RaceGameController::_isStop);
  f("_lastTime", &RaceGameController::_lastTime);
  f.method("StartGame", &RaceGameController::StartGame);
  f.method("StopGame", &RaceGameController::StopGame);
}

// ---- RandomPositionGameController ----

void RandomPositionGameController::Start() {
  if (MultyTap* tap = multyTap.get()) {
    tap->onUnTap.Add(this, &RandomPositionGameController::OnUnTap);
    tap->onComplete.Add(this, &RandomPositionGameController::OnComplete);
  }
}

void RandomPositionGameController::OnDestroy() {
  if (MultyTap* tap = multyTap.get()) {
    tap->onUnTap.Remove(this, &RandomPositionGameController::OnUnTap);
    tap->onComplete.Remove(this, &RandomPositionGameController::OnComplete);
  }
}

void RandomPositionGameController::OnComplete() { SetComplete(); }

void RandomPositionGameController::OnUnTap() {
  MultyTap* tap = multyTap.get();
  if (Complete || !tap) return;
  Transform* button = tap->transform();
  const Vector3 centre = transform()->position();
  const Vector3 from = button->position();
  // World lengths divided by `unit` give level units. If a level unit is 0.01 world units, a
  // radius of 100 spans 1 world unit, and a move of 0.4 is 40 level units: 1600 squared, enough
  // for the 1200 needed.
  const float unit = CanvasUnitScale(gameObject());
  auto distanceSqr = [&](Vector3 p) {
    const float dx = (p.x - from.x) / unit, dy = (p.y - from.y) / unit;
    return dx * dx + dy * dy;
  };
  // A radius below the jump distance may hold no point far enough (none at all when the button
  // sits at the centre), so the draws are capped and the farthest one is kept.
  Vector3 best = from;
  // Squared distances are not negative, so the first draw replaces this even if it lands on the
  // button.
  float bestDistance = -1;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    const Vector2 offset = URandom::gameplay().insideUnitCircle() * (radius * unit);
    const Vector3 point{centre.x + offset.x, centre.y + offset.y, centre.z};
    const float d = distanceSqr(point);
    if (d > bestDistance) best = point, bestDistance = d;
    // The first point far enough is taken at once; it is also the farthest so far, as those before
    // it fell short.
    if (d >= kMinJumpSqr) break;
  }
  if (bestDistance < kMinJumpSqr && !_reportedNoRoom) {
    _reportedNoRoom = true;
    Debug::LogWarning(fmt::format(
        "No place {:.1f} units from the button within radius {} of '{}'; it jumps to the farthest point drawn",
        std::sqrt(kMinJumpSqr), radius, gameObject()->name));
  }
  button->SetPosition(best);
}

void RandomPositionGameController::Describe(Fields<RandomPositionGameController> f) {
  BaseTrigger::Describe(f);
  f("multyTap", &RandomPositionGameController::multyTap);
  f("radius", &RandomPositionGameController::radius);
  f.method("OnComplete", &RandomPositionGameController::OnComplete);
  f.method("OnUnTap", &RandomPositionGameController::OnUnTap);
}
