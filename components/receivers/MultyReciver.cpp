/*
 * Measures how far each listed target is from a zone and takes those that are close enough,
 * pulling, turning, tinting or hiding them over several frames in coroutines. The flags in
 * completes carry a take from one frame to the next: one pass of Update sets a flag and a later
 * pass reads it to complete the zone. The OR zones add _isMagneting, which stops the scan from the
 * start of a pull until a reset, and a watch that clears the flag and resets. ReciverGroup links
 * receivers through their completion and reset events.
 */
#include "components/receivers/MultyReciver.h"

#include <cmath>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "game/RoutineHost.h"

namespace {
// A hosted pull can outlive the zone's active state, so it asks this before it starts a routine on
// the zone itself.
bool CanHost(const Behaviour& b) { return b.gameObject()->activeInHierarchy(); }
}  // namespace

// ---- MultyReciverBase ----

void MultyReciverBase::Start() { completes.assign(targets.size(), false); }

bool MultyReciverBase::InRange(const GameObject& target) const {
  // Squares are compared, which needs no root. With radius 10 an offset of (6, 8, 0) gives 36 + 64
  // = 100 and still counts as inside; an offset in z counts too.
  return (target.transform()->position() - transform()->position()).sqrMagnitude() <= radius * radius;
}

void MultyReciverBase::LogTake(const GameObject& target) const {
  Debug::Log("Reciver " + gameObject()->name + " get target " + target.name);
}

void MultyReciverBase::StartHosted(Routine routine) {
  // On the game's routine host, so a pull or a hide goes on when this object is deactivated.
  // Without one (a scene that has no screens) it runs here.
  RoutineHost::Start(std::move(routine), this);
}

void MultyReciverBase::Hide(GameObject& target, bool onCentre) {
  if (animatedHide)
    StartHosted(AnimatedHide(this, &target, onCentre));
  else
    target.SetActive(false);
}

Routine MultyReciverBase::AnimatedHide(Ref<MultyReciverBase> zone, Ref<GameObject> target, bool onCentre) {
  co_await RoutineGuard{zone, target};
  for (float a = 0;;) {
    const float dt = Time::deltaTime;
    // The timer gains dt * animationSpeed per pass: at speed 1 and frames of 0.25 s the fourth
    // pass reaches 1 and hides the target. The speed must be above zero for the animation to end.
    a += dt * zone->animationSpeed;
    Transform* t = target->transform();
    // Shrink and timer run at their own rates; the timer alone ends the animation, whatever scale
    // is left.
    t->SetLocalScale(Vector3::MoveTowards(t->localScale(), Vector3::zero(), dt * zone->scaleSpeed));
    Vector3 angles = t->localEulerAngles();
    angles.z += zone->rotationSpeed * dt;
    t->SetLocalEulerAngles(angles);
    if (onCentre) t->SetPosition(zone->transform()->position());
    if (a >= 1) {
      target->SetActive(false);
      co_return;
    }
    co_await NextFrame{};
  }
}

void MultyReciverBase::Describe(Fields<MultyReciverBase> f) {
  BaseTrigger::Describe(f);
  f("radius", &MultyReciverBase::radius)("targets", &MultyReciverBase::targets);
  f("needDeactiveTargetForComplete", &MultyReciverBase::needDeactiveTargetForComplete);
  f("hideRecivedObjects", &MultyReciverBase::hideRecivedObjects)("animatedHide", &MultyReciverBase::animatedHide);
  f("animationSpeed", &MultyReciverBase::animationSpeed)("scaleSpeed", &MultyReciverBase::scaleSpeed);
  f("rotationSpeed", &MultyReciverBase::rotationSpeed)("magnetTarget", &MultyReciverBase::magnetTarget);
  f("magnetSpeed", &MultyReciverBase::magnetSpeed);
}

// ---- MultyReciver ----

void MultyReciver::Update() {
  if (targets.empty() || Complete) return;
  // Keeps the flags already set and adds false ones for targets listed since Start.
  completes.resize(targets.size(), false);
  const float count = static_cast<float>(targets.size());
  int taken = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    // The flag is read before the reference, so a taken target still counts after it has been
    // destroyed. With two of three taken, progress is 2 / 3.
    if (completes[i]) {  // a target taken this frame counts from the next one on
      ++taken;
      progress = taken / count;
      if (taken == static_cast<int>(targets.size())) SetComplete();
      continue;
    }
    GameObject* target = targets[i].get();
    if (!target || !InRange(*target)) continue;
    TapAndMove* drag = target->GetComponent<TapAndMove>();
    // A held target in range ends the pass for this frame; entries after it are looked at once it
    // is let go or leaves the radius.
    if (needDeactiveTargetForComplete && drag && drag->isTracking) return;
    LogTake(*target);
    if (drag) drag->SetEnabled(false);
    if (magnetTarget)
      StartHosted(Magnet(this, target));
    else if (hideRecivedObjects)
      Hide(*target, false);
    // Set at once, so a target counts while its pull is still under way.
    completes[i] = true;
  }
}

Routine MultyReciver::Magnet(Ref<MultyReciver> zone, Ref<GameObject> target) {
  co_await RoutineGuard{zone, target};
  for (;;) {
    Transform* t = target->transform();
    const Vector3 centre = zone->transform()->position();
    // 0.01 is a squared distance: the pull stops within 0.1 units of the centre.
    if ((t->position() - centre).sqrMagnitude() <= 0.01f) break;
    // Covers a share of the remaining way, so the pull slows as it nears: at magnetSpeed 10 and
    // frames of 0.02 s the share is a fifth, and 1 unit becomes 0.8, then 0.64.
    t->SetPosition(Vector3::Lerp(t->position(), centre, Time::deltaTime * zone->magnetSpeed));
    co_await NextFrame{};
  }
  if (zone->hideRecivedObjects) zone->Hide(*target, zone->magnetTarget);
}

// ---- MultyReciverOr ----

bool MultyReciverOr::CheckTargetInRange(GameObject& target) { return InRange(target); }

void MultyReciverOr::Update() {
  if (targets.empty() || Complete || _isMagneting) return;
  completes.resize(targets.size(), false);
  for (size_t i = 0; i < targets.size(); ++i) {
    // Reached on a pass after the take, when no pull has stopped the scan. One taken target is
    // enough; with four listed, progress is set to 0.25 first.
    if (completes[i]) {
      progress = 1.0f / targets.size();
      SetComplete();
      return;
    }
    GameObject* target = targets[i].get();
    // A hidden target is inactive, so a zone that has been reset does not take it again.
    if (!target || !target->activeInHierarchy() || !CheckTargetInRange(*target)) continue;
    LogTake(*target);
    TapAndMove* drag = target->GetComponent<TapAndMove>();
    if (changeParent) {
      target->transform()->SetParent(transform(), true);
      if (drag) drag->UpdateStartPosition();  // a later return ends inside the zone
    }
    if (drag) {
      if (needDeactiveTargetForComplete && drag->isTracking) return;
      if (!dontDisableTapAndMove) drag->SetEnabled(false);
    }
    if (magnetTarget) {
      StartHosted(MagnetWithDelay(target));
      if (setRotation) StartRoutine(SetRotationWithDelay(target));
    } else {
      if (hideRecivedObjects)
        Hide(*target, false);
      else if (setRotation)
        target->transform()->SetLocalEulerAngles(transform()->localEulerAngles());
      if (changeColor) StartRoutine(SetColorWithDelay(target));
    }
    if (canLostTarget) StartRoutine(LookForLostTarget(target));
    if (!completes[i]) {
      onStartMagneting.Invoke(target);
      completes[i] = true;
    }
  }
}

Routine MultyReciverOr::MagnetWithDelay(Ref<GameObject> target) {
  _isMagneting = true;
  co_await RoutineGuard{this, target};  // this runs on the routine host
  for (;;) {
    Transform* t = target->transform();
    const Vector3 centre = transform()->position();
    if ((t->position() - centre).sqrMagnitude() <= 0.01f) break;
    t->SetPosition(Vector3::Lerp(t->position(), centre, Time::deltaTime * magnetSpeed));
    co_await NextFrame{};
  }
  target->transform()->SetPosition(transform()->position());
  // A second watch besides the one started at the take; each resets the zone when it sees the loss.
  if (canLostTarget && CanHost(*this)) StartRoutine(LookForLostTarget(target));
  // Completes directly, as Update no longer gets to the take flag while _isMagneting is set.
  SetComplete();
  // CanHost is asked again because a completion handler may have deactivated the zone.
  if (changeColor && CanHost(*this)) StartRoutine(SetColorWithDelay(target));
  if (hideRecivedObjects) Hide(*target, false);
}

Routine MultyReciverOr::SetRotationWithDelay(Ref<GameObject> target) {
  co_await RoutineGuard{target};
  // Ends on the wrapped difference, as the turn goes the short way round.
  while (std::fabs(Mathf::DeltaAngle(target->transform()->localEulerAngles().z,
                                               transform()->localEulerAngles().z)) > 0.1f) {
    Transform* t = target->transform();
    // Turns by a share of the short way: from 350 to 10 degrees, a share of 0.2 gives 354.
    t->SetLocalEulerAngles(
        {0, 0, Mathf::LerpAngle(t->localEulerAngles().z, transform()->localEulerAngles().z, magnetSpeed * Time::deltaTime)});
    co_await NextFrame{};
  }
  target->transform()->SetLocalEulerAngles({0, 0, transform()->localEulerAngles().z});
}

Routine MultyReciverOr::SetColorWithDelay(Ref<GameObject> target) {
  co_await RoutineGuard{target};
  co_await NextFrame{};
  Tint(*target, color);
}

void MultyReciverOr::Tint(GameObject& target, Color c) {
  if (SpriteRenderer* sprite = target.GetComponent<SpriteRenderer>())
    sprite->color = c;
  else if (Image* image = target.GetComponent<Image>())
    image->color = c;
}

void MultyReciverOr::ForgetTarget(const GameObject* target) {
  for (size_t i = 0; i < targets.size() && i < completes.size(); ++i)
    if (targets[i].get() == target && completes[i]) {
      completes[i] = false;
      return;
    }
}

Routine MultyReciverOr::LookForLostTarget(Ref<GameObject> target) {
  if (hideRecivedObjects || !target) co_return;
  TapAndMove* drag = target->GetComponent<TapAndMove>();
  if (!drag) co_return;
  co_await RoutineGuard{target, drag};
  // Nothing in these zones turns a disabled drag back on, so the wait below lasts until other code
  // does. The position is noted first, so a move during the wait counts as movement.
  Vector3 previous = target->transform()->position();
  while (!drag->enabled()) co_await NextFrame{};
  if (changeColor) Tint(*target, Color::white());
  Ref<Tap> tap = target->GetComponent<Tap>();
  for (;;) {  // until the target rests for a frame and is not held
    const Vector3 now = target->transform()->position();
    if (now == previous && !(tap && tap->Pressed())) break;
    previous = now;
    co_await NextFrame{};
  }
  // Must come before the reset: with the flag still set, the next scan would complete the zone
  // again without a new take.
  ForgetTarget(target.get());
  Reset();
}

void MultyReciverOr::Reset() {
  _isMagneting = false;
  BaseTrigger::Reset();
}

void MultyReciverOr::Describe(Fields<MultyReciverOr> f) {
  MultyReciverBase::Describe(f);
  f("setRotation", &MultyReciverOr::setRotation)("changeParent", &MultyReciverOr::changeParent);
  f("canLostTarget", &MultyReciverOr::canLostTarget)("changeColor", &MultyReciverOr::changeColor);
  f("color", &MultyReciverOr::color)("dontDisableTapAndMove", &MultyReciverOr::dontDisableTapAndMove);
}

// ---- MultyReciverOrTapAndMove ----

Routine MultyReciverOrTapAndMove::MagnetWithDelay(Ref<GameObject> target) {
  // Clears a loss from an earlier take, which would otherwise cancel this pull after the wait.
  _targetLost = false;
  if (!target) co_return;
  TapAndMove* drag = target->GetComponent<TapAndMove>();
  if (!drag) co_return;
  co_await RoutineGuard{this, target, drag};  // on the routine host, like the base pull
  while (drag->isTracking) co_await NextFrame{};
  if (drag->isReturning || drag->isMagneting || _targetLost) co_return;  // taken out meanwhile
  // Another pull of the same drag finds this flag in the check above and gives up.
  drag->isMagneting = true;
  magnetingTarget = target;
  Routine pull = MultyReciverOr::MagnetWithDelay(target);
  co_await std::move(pull);
}

Routine MultyReciverOrTapAndMove::LookForLostTarget(Ref<GameObject> target) {
  if (hideRecivedObjects || !target) co_return;
  TapAndMove* drag = target->GetComponent<TapAndMove>();
  if (!drag) co_return;
  co_await RoutineGuard{target, drag};
  while (!drag->enabled()) co_await NextFrame{};
  while (CheckTargetInRange(*target)) co_await NextFrame{};
  ForgetTarget(target.get());
  // Tells a pull that is still waiting for the drag to end that it must not start.
  _targetLost = true;
  Reset();
}

// ---- ReciverGroup ----

void ReciverGroup::Start() {
  auto wire = [this](BaseTrigger* member) {
    if (!member) return;
    Ref<BaseTrigger> self = member;
    member->onComplete.Add(this, [this, self] { SetOthersEnabled(self.get(), false); });
    member->onReset.Add(this, [this, self] { SetOthersEnabled(self.get(), true); });
  };
  for (const Ref<Reciver>& r : recivers) wire(r.get());
  for (const Ref<MultyReciverOr>& r : orRecivers) wire(r.get());
}

// With members A, B and C, completing A switches B and C off, and resetting A switches both on,
// whatever state they had before. A itself is left alone, so its loss watch can go on.
void ReciverGroup::SetOthersEnabled(const BaseTrigger* except, bool enabled) {
  for (const Ref<Reciver>& r : recivers)
    if (r && r.get() != except) r->SetEnabled(enabled);
  for (const Ref<MultyReciverOr>& r : orRecivers)
    if (r && r.get() != except) r->SetEnabled(enabled);
}

void ReciverGroup::Describe(Fields<ReciverGroup> f) {
  f("recivers", &ReciverGroup::recivers)("orRecivers", &ReciverGroup::orRecivers);
}
