#pragma once
// Two levels whose answer is the phone's local time.
//
// - ClockController: a clock face whose hands the player sets to the phone's time. While the
//   finger of `screenTap` holds it, the minute hand points from the face's centre (the object's
//   position) to the finger and the hour hand turns a twelfth as far; the hands read as `_hours` (0..11) and `_minutes` (0..59) by their
//   turns (degrees about z, counter-clockwise, 0 up). It completes in any frame in which they
//   read the local time, hours counted on a twelve-hour face; undragged hands read 0:00.
// - CurrentTimeGameController: the time typed as four digits, hours then minutes ("1405" at
//   14:05), on the panel's number pad of `numberPadWaiter`, shown in the four `textNumbers`
//   boxes; OK with the four digits of the local time completes it, anything else is a mistake
//   and empties the boxes. A fifth digit is a mistake and is not stored.

#include <array>
#include <vector>

#include "components/controls/NumberPadWaiters.h"
#include "components/input/Tap.h"
#include "engine/render/TextLabel.h"
#include "game/BaseTrigger.h"

class ClockController : public BaseTrigger {
 public:
  Ref<Tap> screenTap;  // its completion starts a drag, its reset ends it
  Ref<Transform> minuteTransform;
  Ref<Transform> hourTransform;
  float _lastAngle = 0;  // the minute hand's turn in the previous frame; its turn at the start
  int _hours = 0;
  int _minutes = 0;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void OnDragStart();
  void OnDragEnd();

  static void Describe(Fields<ClockController> f);

 private:
  /// The minute hand to the finger, the hour hand after it, then the hands read.
  void FollowFinger();
  bool ShowsLocalTime() const;
};

class CurrentTimeGameController : public BaseTrigger {
 public:
  Ref<NumberPadWaiter> numberPadWaiter;
  std::vector<Ref<TextLabel>> textNumbers;  // hour tens, hour units, minute tens, minute units
  std::array<int, 4> _numbers{};
  int _index = -1;  // the last digit typed

  void Start() override;
  void OnDestroy() override;
  void OnOk();
  void OnClear();
  void OnNumber(int number);

  static void Describe(Fields<CurrentTimeGameController> f);
};
