/*
 * Creates tweens as states in the world's AnimationSystem and hands out only their ids. Handle
 * calls look the id up again, so on a finished or cancelled tween they do nothing. The factories
 * supply closures: for transforms, begin reads the start value when the tween starts, and apply
 * writes the value for an eased progress. Creation itself changes nothing on the target; the first
 * write comes from an animation step.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SafeCall.h"

namespace {
AnimationSystem::TweenState* Find(int id) { return AnimationSystem::Current().FindTween(id); }

// A transform tween: `read` takes the start value when the tween starts, `write` sets a value.
template <class Read, class Write>
TweenHandle TransformTween(GameObject* target, Vector3 to, float seconds, Read read, Write write) {
  auto& t = AnimationSystem::Current().AddTween(target, seconds);
  // Shared by the two closures: begin stores the start value that apply reads in each later step.
  auto from = std::make_shared<Vector3>();
  Ref<GameObject> ref(target);
  t.begin = [ref, from, read] {
    if (GameObject* o = ref.get()) *from = read(o->transform());
  };
  t.apply = [ref, from, to, write](float p) {
    // Unclamped, so overshooting eases can pass the end: from 0 to 10, a progress of 1.1 gives 11.
    if (GameObject* o = ref.get()) write(o->transform(), Vector3::LerpUnclamped(*from, to, p));
  };
  return TweenHandle(t.id);
}

template <class V, class Lerp>
TweenHandle ValueTween(Object* owner, V from, V to, float seconds, std::function<void(V)> apply, Lerp lerp) {
  auto& t = AnimationSystem::Current().AddTween(owner, seconds);
  // The start value is given by the caller and captured now, so no begin is needed. A null owner
  // is allowed; the tween is then tied to no object's life.
  t.apply = [from, to, apply = std::move(apply), lerp](float p) {
    if (apply) apply(lerp(from, to, p));
  };
  return TweenHandle(t.id);
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Find(id_)) {
    t->ease = ease;
    // A curve takes precedence over the ease, so it must go for the new ease to show.
    t->curve.reset();
  }
  return *this;
}

TweenHandle& TweenHandle::SetEase(AnimationCurve curve) {
  if (auto* t = Find(id_)) t->curve = std::make_unique<AnimationCurve>(std::move(curve));
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  // A negative delay counts as none.
  if (auto* t = Find(id_)) t->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto* t = Find(id_)) {
    // Any negative count means endless and is stored as -1; 0 counts as one play.
    t->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  // Changing this in mid-play affects only the time added from then on.
  if (auto* t = Find(id_)) t->ignoreTimeScale = ignore;
  return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
  // Replaces an earlier callback; only one is kept.
  if (auto* t = Find(id_)) t->onComplete = std::move(onComplete);
  return *this;
}

TweenHandle Tween::Move(GameObject* target, Vector3 to, float seconds) {
  return TransformTween(target, to, seconds, [](Transform* t) { return t->position(); },
                        [](Transform* t, Vector3 v) { t->SetPosition(v); });
}

TweenHandle Tween::MoveLocal(GameObject* target, Vector3 to, float seconds) {
  return TransformTween(target, to, seconds, [](Transform* t) { return t->localPosition(); },
                        [](Transform* t, Vector3 v) { t->SetLocalPosition(v); });
}

// Each angle is interpolated as a plain number, not along the shortest turn: from 350 to 10 it
// passes through 180.
TweenHandle Tween::Rotate(GameObject* target, Vector3 toEuler, float seconds) {
  return TransformTween(target, toEuler, seconds, [](Transform* t) { return t->localEulerAngles(); },
                        [](Transform* t, Vector3 v) { t->SetLocalEulerAngles(v); });
}

TweenHandle Tween::RotateZ(GameObject* target, float toDegrees, float seconds) {
  // Only z moves; x and y stay as they are when the tween starts.
  auto& t = AnimationSystem::Current().AddTween(target, seconds);
  auto from = std::make_shared<Vector3>();
  Ref<GameObject> ref(target);
  // All three angles are read at the start because the setter writes them together; x and y are
  // then written back in each step.
  t.begin = [ref, from] {
    if (GameObject* o = ref.get()) *from = o->transform()->localEulerAngles();
  };
  t.apply = [ref, from, toDegrees](float p) {
    if (GameObject* o = ref.get())
      o->transform()->SetLocalEulerAngles({from->x, from->y, Mathf::LerpUnclamped(from->z, toDegrees, p)});
  };
  return TweenHandle(t.id);
}

TweenHandle Tween::Scale(GameObject* target, Vector3 to, float seconds) {
  return TransformTween(target, to, seconds, [](Transform* t) { return t->localScale(); },
                        [](Transform* t, Vector3 v) { t->SetLocalScale(v); });
}

TweenHandle Tween::Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return ValueTween<float>(owner, from, to, seconds, std::move(apply), Mathf::LerpUnclamped);
}

TweenHandle Tween::Value(Object* owner, Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> apply) {
  return ValueTween<Vector3>(owner, from, to, seconds, std::move(apply), Vector3::LerpUnclamped);
}

TweenHandle Tween::Value(Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
  // Alpha is blended like the other channels. Nothing is clamped, so an overshooting ease can
  // leave the range between the two colours.
  auto lerp = [](Color a, Color b, float p) {
    return Color{a.r + (b.r - a.r) * p, a.g + (b.g - a.g) * p, a.b + (b.b - a.b) * p, a.a + (b.a - a.a) * p};
  };
  return ValueTween<Color>(owner, from, to, seconds, std::move(apply), lerp);
}

bool Tween::Cancel(int id, bool callOnComplete) {
  auto* t = Find(id);
  if (!t) return false;
  // Only marked, since this may run from a callback while the step walks the list; the step erases
  // it later. Marking comes before the callback, so a second Cancel from inside it returns false.
  t->dead = true;
  // The callback runs at once, but the end value is not applied: the target stays where the last
  // step left it.
  if (callOnComplete && t->onComplete) detail::SafeCall(t->target.get(), "tween completion", t->onComplete);
  return true;
}

int Tween::Cancel(const Object* target, bool callOnComplete) {
  if (!target) return 0;
  // Ids are gathered first because a completion callback may add tweens, which could reallocate
  // the list during the walk.
  std::vector<int> ids;
  for (auto& t : AnimationSystem::Current().tweens())
    if (!t->dead && t->hasTarget && t->target.get() == target) ids.push_back(t->id);
  for (int id : ids) Cancel(id, callOnComplete);
  return static_cast<int>(ids.size());
}

bool Tween::IsTweening(int id) { return Find(id) != nullptr; }

// Tweens made without a target never match, not even a null argument.
bool Tween::IsTweening(const Object* target) {
  for (auto& t : AnimationSystem::Current().tweens())
    if (!t->dead && t->hasTarget && t->target.get() == target) return true;
  return false;
}

int Tween::Count() {
  int n = 0;
  // Dead tweens stay in the list until a step erases them, so the list's size alone could be too
  // high.
  for (auto& t : AnimationSystem::Current().tweens()) n += t->dead ? 0 : 1;
  return n;
}
