/*
 * Runs the swing as a small state machine in Update, driven by `_value` and `_tapped`. Nothing
 * happens while the charge is 0; holding raises it, and the swing then only turns the club. The
 * charge stays as it was at release, so the outcome is judged on that value.
 */
#include "minigames/ToiletGolf/ToiletGolfController.h"

#include "components/input/SliderController.h"
#include "components/input/Tap.h"
#include "engine/core/Time.h"

void ToiletGolfController::Start() { StartRoutine(ClearSliderAfterFirstFrame()); }

Routine ToiletGolfController::ClearSliderAfterFirstFrame() {
  // Waiting out the first frame lets the 0 replace a value the slider was given during it.
  co_await EndOfFrame{};
  if (SliderController* slider = sliderController.get()) slider->SetValue(0, false);
}

void ToiletGolfController::Update() {
  if (Complete) return;
  const Tap* held = tap.get();
  if (held && held->Complete && !_tapped && _value < 1)
    Charge();
  else if (_value > 0)
    Swing();
}

void ToiletGolfController::Charge() {
  _value += Time::deltaTime * speed;
  if (SliderController* slider = sliderController.get()) slider->SetValue(_value, false);
  // A charge of 0.5 with an offset of 12 draws the club back 6 degrees.
  if (Transform* club = golfClubTransform.get()) club->SetLocalEulerAngles({0, 0, golfClubZOffset * _value});
}

void ToiletGolfController::Swing() {
  _tapped = true;
  Transform* club = golfClubTransform.get();
  const float angle = club ? club->localEulerAngles().z : 0.0f;
  // The step below stops at 0 without overshooting, which this exact test relies on. A missing
  // club also reads as 0, so the outcome follows at once and the code below always has a club.
  if (angle == 0) {
    ShowOutcome();
    SetComplete();
    return;
  }
  club->SetLocalEulerAngles({0, 0, Mathf::MoveTowardsAngle(angle, 0, Time::deltaTime * golfClubBitSpeed)});
}

void ToiletGolfController::ShowOutcome() {
  // Both bounds count as good: with 0.25 and 0.75, a charge of 0.25 gives 1 and 0.8 gives 2.
  const size_t outcome = _value < completeMin ? 0 : _value > completeMax ? 2 : 1;
  if (outcome < gameObjects.size())
    if (GameObject* shown = gameObjects[outcome].get()) shown->SetActive(true);
}

void ToiletGolfController::Describe(Fields<ToiletGolfController> f) {
  BaseTrigger::Describe(f);
  f("tap", &ToiletGolfController::tap);
  f("sliderController", &ToiletGolfController::sliderController);
  f("speed", &ToiletGolfController::speed);
  f("completeMin", &ToiletGolfController::completeMin);
  f("completeMax", &ToiletGolfController::completeMax);
  f("gameObjects", &ToiletGolfController::gameObjects);
  f("golfClubTransform", &ToiletGolfController::golfClubTransform);
  f("golfClubZOffset", &ToiletGolfController::golfClubZOffset);
  f("golfClubBitSpeed", &ToiletGolfController::golfClubBitSpeed);
  f("_value", &ToiletGolfController::_value);
  f("_tapped", &ToiletGolfController::_tapped);
}
