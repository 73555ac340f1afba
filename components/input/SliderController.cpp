/*
 * Converts between a marker's position and a value, and lets that value drive the bar and the
 * trigger's state. Start measures the slider and the full bar before its first SetValue, because
 * SizeBar relies on both measurements. After that Update reads the marker each frame, so with a
 * marker present a value set by code lasts only if the marker was moved with it.
 */
#include "components/input/SliderController.h"

#include "engine/core/Core.h"

void SliderController::Start() {
  if (minTransform && maxTransform) _size = Along(maxTransform->localPosition()) - Along(minTransform->localPosition());
  if (valueTransform) _startScale = Along(valueTransform->localScale());
  SetValue(startValue, true);
}

void SliderController::Update() {
  if (!markerTransform || !minTransform) return;
  // With marks at -2 and 2 and the marker at 1, the offset 3 over the size 4 gives 0.75. A
  // negative _size works too, since the offset then has the same sign.
  const float offset = Along(markerTransform->localPosition()) - Along(minTransform->localPosition());
  SetValue(_size != 0 ? Mathf::Clamp01(offset / _size) : 0.0f, false);
}

void SliderController::SetValue(float value, bool updateMarkerPosition) {
  if (markerTransform && updateMarkerPosition && minTransform && maxTransform)
    markerTransform->SetPosition(minTransform->position() * (1 - value) + maxTransform->position() * value);
  if (valueTransform && minTransform) SizeBar(value);
  // Testing Complete first limits both calls to the moments when the value crosses the target.
  if (Complete && value < targetValue)
    Reset();
  else if (!Complete && value >= targetValue)
    SetComplete();
}

// The bar's pivot is at its centre, so it sits half its length from the minimum mark.
void SliderController::SizeBar(float value) {
  Vector3 scale = valueTransform->localScale();
  Vector3 position = valueTransform->localPosition();
  // With the minimum at -2, a size of 4 and value 0.5 the centre is -1.
  const float centre = Along(minTransform->localPosition()) + _size * value * 0.5f;
  if (sliderType == SliderTypes::Horizontal) {
    scale.x = _startScale * value;
    position.x = centre;
  } else {
    scale.y = _startScale * value;
    position.y = centre;
  }
  valueTransform->SetLocalScale(scale);
  valueTransform->SetLocalPosition(position);
}

void SliderController::Describe(Fields<SliderController> f) {
  BaseTrigger::Describe(f);
  f("sliderType", &SliderController::sliderType);
  f("minTransform", &SliderController::minTransform);
  f("maxTransform", &SliderController::maxTransform);
  f("valueTransform", &SliderController::valueTransform);
  f("markerTransform", &SliderController::markerTransform);
  f("startValue", &SliderController::startValue);
  f("targetValue", &SliderController::targetValue);
  f("_size", &SliderController::_size);
  f("_startScale", &SliderController::_startScale);
}
