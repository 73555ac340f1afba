#pragma once
// A slider between two marks: value 0 at minTransform, 1 at maxTransform. The value comes from a
// marker the player drags along the slider (usually a TapAndMove locked to the slider's axis),
// read every frame and clamped to 0..1, or from code through SetValue. A value bar, when set,
// grows from the minimum mark with the value. Complete while the value is at or above
// targetValue; the state follows the value both ways on every SetValue.
//
// Horizontal sliders measure along the marks' local x. Vertical ones measure, and size their
// bar, along local y in the same way. Marks at the same place along the axis give the value 0.

#include "game/BaseTrigger.h"

enum class SliderTypes { Horizontal = 0, Vertical = 1 };
constexpr auto EnumNames(SliderTypes) {
  return std::array{std::pair{SliderTypes::Horizontal, "Horizontal"}, std::pair{SliderTypes::Vertical, "Vertical"}};
}

class SliderController : public BaseTrigger {
 public:
  SliderTypes sliderType = SliderTypes::Horizontal;
  Ref<Transform> minTransform;
  Ref<Transform> maxTransform;
  Ref<Transform> valueTransform;
  Ref<Transform> markerTransform;
  float startValue = 0;
  float targetValue = 0;
  float _size = 0;       // local distance from the minimum to the maximum mark along the axis
  float _startScale = 0;  // the bar's full local scale along the axis

  /// Places the marker (not clamped) when asked, sizes the bar, then completes or resets.
  void SetValue(float value, bool updateMarkerPosition);

  void Start() override;
  void Update() override;
  static void Describe(Fields<SliderController> f);

 private:
  /// The axis's coordinate of a local vector.
  float Along(Vector3 v) const { return sliderType == SliderTypes::Horizontal ? v.x : v.y; }
  void SizeBar(float value);
};
