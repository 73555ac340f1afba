/*
 * Two triggers that compare the player's answer with the device clock, read afresh at each check.
 * ClockController turns drags into hand angles and the angles into _hours and _minutes, which
 * Update tests in every frame until it completes. CurrentTimeGameController reacts only to number
 * pad events: digits fill the boxes through _index, and OK compares the box texts with the current
 * time. Both subscribe in Start and unsubscribe in OnDestroy, so neither is called after it is
 * gone.
 */
#include "minigames/ClockGames/ClockGames.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "foundation/DateTime.h"
#include "foundation/MathExt.h"
#include "game/BaseLevel.h"
#include "engine/render/Camera.h"

namespace {
/// An angle brought into 0..360 by whole turns.
float WholeTurns(float degrees) {
  // fmod keeps the sign of its input, so -390 gives -30 here and 330 after the correction below.
  const float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}

float TurnOf(const Transform* hand) { return hand ? hand->localEulerAngles().z : 0; }

void Turn(Transform* hand, float degrees) {
  if (!hand) return;
  Vector3 euler = hand->localEulerAngles();
  euler.z = degrees;
  hand->SetLocalEulerAngles(euler);
}
}  // namespace

void ClockController::Start() {
  // The first drag measures its change from where the minute hand stands in the scene, so the hour
  // hand moves by the matching amount.
  _lastAngle = TurnOf(minuteTransform.get());
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Add(this, &ClockController::OnDragStart);
    tap->onReset.Add(this, &ClockController::OnDragEnd);
  }
}

void ClockController::OnDestroy() {
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Remove(this, &ClockController::OnDragStart);
    tap->onReset.Remove(this, &ClockController::OnDragEnd);
  }
}

void ClockController::OnDragStart() {
  if (Tap* tap = screenTap.get()) touchId = tap->touchId;
}

// -1 means that no finger holds the clock; Update then leaves the hands alone but still checks the
// time.
void ClockController::OnDragEnd() { touchId = -1; }

void ClockController::Update() {
  if (Complete) return;
  if (touchId != -1) FollowFinger();
  if (ShowsLocalTime()) SetComplete();
}

void ClockController::FollowFinger() {
  const Vector3 screen = GetTouchPosition();
  Camera* camera = Camera::main();
  Vector3 finger = camera ? camera->ScreenToWorldPoint(screen) : screen;
  finger.z = 0;
  const float angle = 180 - MathExt::CalculateHorizontalAngle(finger, transform()->position());
  // The change since the last frame, positive when clockwise, taken the short way round. Going
  // from 10 to 350 gives -340, which becomes 20, so crossing the top does not throw the hour hand
  // back by almost a full minute-hand turn.
  float d = _lastAngle - angle;
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  Turn(minuteTransform.get(), angle);
  _lastAngle = angle;
  // The hour hand is moved by the change rather than set from the minute angle, so it keeps count
  // over several turns of the minute hand: twelve turns take it round once.
  if (Transform* hour = hourTransform.get()) Turn(hour, TurnOf(hour) - d / 12);
  const float g = WholeTurns(TurnOf(hourTransform.get())), h = WholeTurns(TurnOf(minuteTransform.get()));
  // Angles grow counter-clockwise while time runs clockwise, hence the subtraction. Hands at 255
  // and 177 degrees give 11 - 8 = 3 hours and 59 - 29 = 30 minutes.
  _hours = 11 - static_cast<int>(std::floor(g / 30));
  _minutes = 59 - static_cast<int>(std::floor(h / 6));
}

bool ClockController::ShowsLocalTime() const {
  const DateTime now = DateTime::Now();
  // Noon and midnight both become 0, so 12:05 and 00:05 are the same answer, and 13:00 becomes 1.
  const int hour = now.Hour() >= 12 ? now.Hour() - 12 : now.Hour();
  return _hours == hour && _minutes == now.Minute();
}

void ClockController::Describe(Fields<ClockController> f) {
  BaseTrigger::Describe(f);
  f("screenTap", &ClockController::screenTap);
  f("minuteTransform", &ClockController::minuteTransform);
  f("hourTransform", &ClockController::hourTransform);
  f("_hours", &ClockController::_hours);
  f("_minutes", &ClockController::_minutes);
}

void CurrentTimeGameController::Start() {
  if (NumberPadWaiter* pad = numberPadWaiter.get()) {
    pad->onOkClicked.Add(this, &CurrentTimeGameController::OnOk);
    pad->onClearClicked.Add(this, &CurrentTimeGameController::OnClear);
    pad->onNumberClicked.Add(this, &CurrentTimeGameController::OnNumber);
  }
  OnClear();
}

void CurrentTimeGameController::OnDestroy() {
  if (NumberPadWaiter* pad = numberPadWaiter.get()) {
    pad->onOkClicked.Remove(this, &CurrentTimeGameController::OnOk);
    pad->onClearClicked.Remove(this, &CurrentTimeGameController::OnClear);
    pad->onNumberClicked.Remove(this, &CurrentTimeGameController::OnNumber);
  }
}

void CurrentTimeGameController::OnClear() {
  // After completion the boxes keep showing the right answer, whatever is pressed.
  if (Complete) return;
  _index = -1;
  _numbers = {};
  for (const Ref<TextLabel>& box : textNumbers)
    if (TextLabel* label = box.get()) label->SetText("");
}

void CurrentTimeGameController::OnNumber(int number) {
  if (Complete) return;
  // _index is the last filled box, so 3 means that all four are full. The typed digits stay in
  // place after this mistake.
  if (_index >= 3) {
    if (BaseLevel* level = GetBaseLevel()) level->OnError();
    return;
  }
  ++_index;
  _numbers[static_cast<size_t>(_index)] = number;
  if (static_cast<size_t>(_index) < textNumbers.size())
    if (TextLabel* label = textNumbers[static_cast<size_t>(_index)].get()) label->SetText(std::to_string(number));
}

void CurrentTimeGameController::OnOk() {
  if (Complete) return;
  const DateTime now = DateTime::Now();
  // Padding to two digits guarantees the characters taken below: 9:05 gives "0", "9", "0", "5".
  const std::string hours = fmt::format("{:02}", now.Hour()), minutes = fmt::format("{:02}", now.Minute());
  const std::string wanted[] = {hours.substr(0, 1), hours.substr(1, 1), minutes.substr(0, 1), minutes.substr(1, 1)};
  // Fewer than four boxes can never be right. A box left empty fails the comparison too, so
  // pressing OK early counts as a mistake.
  bool right = textNumbers.size() >= 4;
  for (size_t i = 0; right && i < 4; ++i) {
    const TextLabel* label = textNumbers[i].get();
    right = label && label->text == wanted[i];
  }
  if (right) {
    SetComplete();
    return;
  }
  if (BaseLevel* level = GetBaseLevel()) level->OnError();
  OnClear();
}

void CurrentTimeGameController::Describe(Fields<CurrentTimeGameController> f) {
  BaseTrigger::Describe(f);
  f("numberPadWaiter", &CurrentTimeGameController::numberPadWaiter);
  f("textNumbers", &CurrentTimeGameController::textNumbers);
  f("_index", &CurrentTimeGameController::_index);
}
