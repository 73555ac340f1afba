/*
 * Reads a watched trigger's progress every frame and turns it into alpha, scale, sprite, angle,
 * position or vibration. Little else is kept: a start pose, the last value acted on, or, in the
 * two scaling triggers, a progress of their own that trails the watched one and can be watched in
 * turn. Rotation and position are written in LateUpdate, after the frame's Update calls, so they
 * have the last word over changes made there.
 */
#include "components/effects/ProgressEffects.h"

#include <algorithm>
#include <cmath>

#include "components/effects/VibrationPulse.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Callers check the trigger first, as it is dereferenced here untested. Nothing is clamped:
// inverted, 0.25 becomes 0.75 and 1.2 becomes -0.2.
float Watched(const Ref<BaseTrigger>& trigger, bool invert) {
  const float p = trigger->progress;
  return invert ? 1 - p : p;
}
}  // namespace

// ChangeAlphaOnProgress

void ChangeAlphaOnProgress::Start() {
  if (!image) image = GetComponent<SpriteRenderer>();
}

void ChangeAlphaOnProgress::Update() {
  if (!target) return;
  const float p = Watched(target, invert);
  if (SpriteRenderer* renderer = image.get()) renderer->color.a = p;
  // Switches off the object that carries this component, which need not be the one with the
  // renderer when `image` was set by hand.
  if (p <= 0 && disableObjectOnZero) gameObject()->SetActive(false);
}

void ChangeAlphaOnProgress::Describe(Fields<ChangeAlphaOnProgress> f) {
  f("image", &ChangeAlphaOnProgress::image);
  f("target", &ChangeAlphaOnProgress::target);
  f("invert", &ChangeAlphaOnProgress::invert);
  f("disableObjectOnZero", &ChangeAlphaOnProgress::disableObjectOnZero);
}

// ChangeScaleOnProgress

void ChangeScaleOnProgress::OnEnable() {
  // Runs at each enabling, so an object that switched itself off at scale 0 starts again from 1
  // unless customStartScale is set.
  if (RectTransform* rect = transformToScale.get(); rect && !customStartScale) rect->SetLocalScale(Vector3::one());
}

void ChangeScaleOnProgress::Update() {
  RectTransform* rect = transformToScale.get();
  if (!rect) return;
  Vector3 scale = rect->localScale();
  if (target) {
    const float p = Watched(target, invert);
    // An axis that is not driven keeps its present value, as z does: with scaleByX alone and p at
    // 0.4, (1, 1, 1) becomes (0.4, 1, 1).
    scale = {scaleByX ? p : scale.x, scaleByY ? p : scale.y, scale.z};
    rect->SetLocalScale(scale);
  }
  // Lies outside the target test, so without a target the rectangle's present scale decides.
  if (disableObjectOnZero && (scale.x <= 0 || scale.y <= 0)) gameObject()->SetActive(false);
}

void ChangeScaleOnProgress::Describe(Fields<ChangeScaleOnProgress> f) {
  f("transform", &ChangeScaleOnProgress::transformToScale);
  f("target", &ChangeScaleOnProgress::target);
  f("invert", &ChangeScaleOnProgress::invert);
  f("disableObjectOnZero", &ChangeScaleOnProgress::disableObjectOnZero);
  f("scaleByX", &ChangeScaleOnProgress::scaleByX);
  f("scaleByY", &ChangeScaleOnProgress::scaleByY);
  f("customStartScale", &ChangeScaleOnProgress::customStartScale);
}

// ChangeSpritesOnProgress

void ChangeSpritesOnProgress::OnEnable() {
  image = GetComponent<Image>();
  transform()->SetLocalScale(Vector3::one());
  // Index and sprite are reset together, because Update writes no sprite while the index stays the
  // same.
  currentIdx = 0;
  if (Image* shown = image.get(); shown && !sprites.empty()) shown->sprite = sprites[0];
}

void ChangeSpritesOnProgress::Update() {
  if (!target || sprites.empty()) return;
  // With 5 sprites `last` is 4: a p of 0.6 gives 2.4 and so sprite 2, and 0.99 gives 3.96 and so
  // still sprite 3.
  const int last = static_cast<int>(sprites.size()) - 1;
  // Truncated toward zero; a progress outside 0..1 still picks a sprite of the list.
  const int index = std::clamp(static_cast<int>(Watched(target, invert) * static_cast<float>(last)), 0, last);
  if (index == currentIdx) return;
  Debug::LogFormat("{}", index);
  currentIdx = index;
  if (Image* shown = image.get()) shown->sprite = sprites[static_cast<size_t>(index)];
}

void ChangeSpritesOnProgress::Describe(Fields<ChangeSpritesOnProgress> f) {
  f("target", &ChangeSpritesOnProgress::target);
  f("invert", &ChangeSpritesOnProgress::invert);
  f("image", &ChangeSpritesOnProgress::image);
  f("sprites", &ChangeSpritesOnProgress::sprites);
  f("currentIdx", &ChangeSpritesOnProgress::currentIdx);
}

// RotateOnProgress

void RotateOnProgress::Start() { _startAngle = transform()->localEulerAngles().z; }

void RotateOnProgress::LateUpdate() {
  if (!target) return;
  // Blends from the stored start angle and not from the current one, so the result depends on
  // progress alone and does not drift. From 350 to 10 the turn is 20 degrees, through 360. x and y
  // are written as 0, so a tilt on those axes is lost.
  transform()->SetLocalEulerAngles({0, 0, Mathf::LerpAngle(_startAngle, targetAngle, target->progress)});
}

void RotateOnProgress::Describe(Fields<RotateOnProgress> f) {
  f("target", &RotateOnProgress::target);
  f("targetAngle", &RotateOnProgress::targetAngle);
  f("_startAngle", &RotateOnProgress::_startAngle);
}

// ScaleObject

void ScaleObject::Update() {
  // At speed 10 and 0.02 s a frame the step is 0.2 of the remaining way: toward 1 the progress
  // goes 0, 0.2, 0.36. Without a trigger it keeps its value and the scale is still written from
  // it.
  if (targetTrigger) progress = Mathf::Lerp(progress, targetTrigger->progress, Time::deltaTime * speed);
  if (Transform* scaled = target.get()) scaled->SetLocalScale(Vector3::Lerp(startScale, endScale, progress));
}

void ScaleObject::Describe(Fields<ScaleObject> f) {
  BaseTrigger::Describe(f);
  f("targetTrigger", &ScaleObject::targetTrigger);
  f("target", &ScaleObject::target);
  f("startScale", &ScaleObject::startScale);
  f("endScale", &ScaleObject::endScale);
  f("speed", &ScaleObject::speed);
}

// ScaleOnProgress

void ScaleOnProgress::Start() {
  _rectTransform = GetComponent<RectTransform>();
  // Read just once and only with useRectTransform set, so the flag has to be set before Start for
  // the sizing to begin at the rectangle's own size.
  if (RectTransform* rect = _rectTransform.get(); rect && useRectTransform) _startRectSize = rect->sizeDelta();
}

void ScaleOnProgress::Update() {
  // Once complete, the size is held even if the watched progress falls back.
  if (Complete) return;
  if (targetTrigger) {
    const float goal = targetTrigger->progress;
    const float step = Time::deltaTime * speed;
    // Moves by a fixed step and stops at the goal from either side: 0.95 with a step of 0.1 and a
    // goal of 1 gives 1, not 1.05. Landing exactly on 1 is what lets the completion test below
    // succeed.
    progress = progress < goal ? std::min(progress + step, goal) : std::max(progress - step, goal);
  }
  if (useRectTransform) {
    if (RectTransform* rect = _rectTransform.get()) rect->SetSizeDelta(Vector2::Lerp(_startRectSize, rectSize, progress));
  } else {
    transform()->SetLocalScale(Vector3::Lerp(startScale, endScale, progress));
  }
  // Tested after the size is written, so listeners see the end size.
  if (progress >= 1) SetComplete();
}

void ScaleOnProgress::Describe(Fields<ScaleOnProgress> f) {
  BaseTrigger::Describe(f);
  f("targetTrigger", &ScaleOnProgress::targetTrigger);
  f("startScale", &ScaleOnProgress::startScale);
  f("endScale", &ScaleOnProgress::endScale);
  f("useRectTransform", &ScaleOnProgress::useRectTransform);
  f("rectSize", &ScaleOnProgress::rectSize);
  f("speed", &ScaleOnProgress::speed);
  f("_rectTransform", &ScaleOnProgress::_rectTransform);
  f("_startRectSize", &ScaleOnProgress::_startRectSize);
}

// SyncPositionOnProgress

void SyncPositionOnProgress::Start() { StartRoutine(Activate()); }

Routine SyncPositionOnProgress::Activate() {
  // The positions are sampled two frames after Start, so moves that other components make in the
  // meantime are counted in the offset and the start position.
  co_await NextFrame{};
  co_await NextFrame{};
  Transform* goal = target.get();
  Transform* reference = moveObject.get();
  // Ends with _activated still false, and since only Start runs this routine, LateUpdate then
  // leaves the object alone for good.
  if (!goal || !reference) co_return;
  _deltaPosition = reference->position() - goal->position();
  _startPosition = transform()->position();
  _activated = true;
}

void SyncPositionOnProgress::LateUpdate() {
  Transform* goal = target.get();
  if (!_activated || !goal || !targetProgress) return;
  // Clamped here because the blend below is unclamped and would carry the object past its goal.
  const float q = Mathf::Clamp01(targetProgress->progress);
  // The goal's position is read anew each frame, so a moving goal is followed. At q 0 the result
  // is the start position; at 1 it is the goal less the offset times the local x scale. On one
  // axis, with start 0, goal 10, offset 2 and scale 0.5, q 0.5 gives 5 - 0.5 = 4.5 and q 1 gives
  // 9.
  transform()->SetPosition(Vector3::LerpUnclamped(_startPosition, goal->position(), q) -
                           _deltaPosition * (q * transform()->localScale().x));
}

void SyncPositionOnProgress::Describe(Fields<SyncPositionOnProgress> f) {
  f("targetProgress", &SyncPositionOnProgress::targetProgress);
  f("target", &SyncPositionOnProgress::target);
  f("moveObject", &SyncPositionOnProgress::moveObject);
  f("_startPosition", &SyncPositionOnProgress::_startPosition);
  f("_deltaPosition", &SyncPositionOnProgress::_deltaPosition);
  f("_activated", &SyncPositionOnProgress::_activated);
}

// VibrateOnProgress

void VibrateOnProgress::Start() {
  // Starts from the present value, so a target that is already part of the way does not vibrate at
  // once.
  if (target) _lastProgress = target->progress;
}

void VibrateOnProgress::Update() {
  // Progress is not sampled during the pause; a change made in that time is measured afterwards
  // against _lastProgress and gives at most one vibration.
  if (_delay > 0) {
    _delay -= Time::deltaTime;
    return;
  }
  if (!target) return;
  const float p = target->progress;
  // Measured from the progress at the last vibration and not from the last frame, so slow movement
  // adds up: at 0.004 a frame the third frame reaches 0.012 and passes. A fall counts like a rise.
  if (std::fabs(p - _lastProgress) <= 0.01f) return;
  _lastProgress = p;
  // With the default limits a progress of 0.5 gives 20 + 280 x 0.5 = 160 ms.
  const float ms = Mathf::LerpUnclamped(static_cast<float>(minVibration), static_cast<float>(maxVibration), p);
  // Heavy is tested first, so Medium needs a mediumBorder below heavyBorder; with both at the
  // default 0.85 the style goes straight from Light to Heavy.
  const ImpactStyle impact = p >= heavyBorder ? ImpactStyle::Heavy : p >= mediumBorder ? ImpactStyle::Medium : ImpactStyle::Light;
  VibrationPulse(static_cast<int64_t>(ms), impact);
  _delay = delay;
}

void VibrateOnProgress::Describe(Fields<VibrateOnProgress> f) {
  f("target", &VibrateOnProgress::target);
  f("minVibration", &VibrateOnProgress::minVibration);
  f("maxVibration", &VibrateOnProgress::maxVibration);
  f("delay", &VibrateOnProgress::delay);
  f("heavyBorder", &VibrateOnProgress::heavyBorder);
  f("mediumBorder", &VibrateOnProgress::mediumBorder);
  f("_lastProgress", &VibrateOnProgress::_lastProgress);
  f("_delay", &VibrateOnProgress::_delay);
}
