#pragma once
// The device-state triggers: puzzles solved by a setting or state of the phone. Each checks its
// condition once a frame and completes when it holds (the base ignores the repeats).
//
// - AudioVolumeTrigger: the media volume at targetValue (a fraction of the maximum, within
//   0.01). At start the volume is pulled into 10 %..90 % so that any target needs a button
//   press; it is not put back afterwards. Authored targets must be reachable steps (k / 15).
// - ChargeBattery: the battery is charging or full.
// - ScreenBrightness: the brightness is at or below targetBrightness (1..255, the scale of the
//   brightness service).
// - ScreenshotTrigger: a placeholder that never completes.

#include "game/BaseTrigger.h"

class AudioVolumeTrigger : public BaseTrigger {
 public:
  float targetValue = 0;  // 0..1 of the maximum volume

  void Start() override;
  void Update() override;
  static void Describe(Fields<AudioVolumeTrigger> f);
};

class ChargeBattery : public BaseTrigger {
 public:
  void Update() override;
};

class ScreenBrightness : public BaseTrigger {
 public:
  int targetBrightness = 1;

  void Update() override;
  static void Describe(Fields<ScreenBrightness> f);
};

class ScreenshotTrigger : public BaseTrigger {
 public:
  bool _focused = false;
  float _lastVolume = 0;      // unused
  bool _downPressed = false;  // unused

  void Start() override;
  void OnApplicationPause(bool paused) override;
  static void Describe(Fields<ScreenshotTrigger> f);
};

/// The media volume as the triggers see it. The device volume bridge takes these over once it
/// is in foundation/.
namespace DeviceVolume {
/// Stream volume / maximum volume.
float Fraction();
/// Remembers nothing; pulls the volume into 10 %..90 %, rounding to the nearest step (ties to
/// even), and leaves it alone when already inside.
void PullIntoMiddle();
}  // namespace DeviceVolume
