/*
 * Polls the phone's volume, battery and brightness services and completes a puzzle when a reading
 * meets its condition. The volume helpers work on fractions of the maximum, so the triggers do not
 * depend on how many steps a device has. Two triggers move the volume away from its ends once, in
 * Start.
 */
#include "components/sensors/DeviceStateTriggers.h"

#include <cmath>

#include "platform/Platform.h"

float DeviceVolume::Fraction() {
  const VolumeService& volume = Platform::Volume();
  // A maximum of 0 gives 0 instead of a division by zero.
  return volume.GetMaxVolume() > 0 ? static_cast<float>(volume.GetVolume()) / static_cast<float>(volume.GetMaxVolume()) : 0.0f;
}

void DeviceVolume::PullIntoMiddle() {
  const double fraction = Fraction();
  if (fraction >= 0.1 && fraction <= 0.9) return;
  // Volume 1 of 15 is 0.067, so it is pulled to 0.1; 0.1 of 15 is 1.5, which rounds to step 2.
  const double pulled = fraction > 0.9 ? 0.9 : 0.1;
  VolumeService& volume = Platform::Volume();
  // nearbyint rounds in the default mode, to the nearest step with ties to even: 0.9 of 15 is 14.
  volume.SetVolume(static_cast<int>(std::nearbyint(pulled * volume.GetMaxVolume())));
}

void AudioVolumeTrigger::Start() { DeviceVolume::PullIntoMiddle(); }

void AudioVolumeTrigger::Update() {
  if (Complete) return;
  // With 15 steps, neighbours lie 0.067 apart, so at most one step matches: a target of 0.47
  // accepts only step 7 (0.467).
  if (std::abs(DeviceVolume::Fraction() - targetValue) < 0.01f) SetComplete();
}

void AudioVolumeTrigger::Describe(Fields<AudioVolumeTrigger> f) {
  BaseTrigger::Describe(f);
  f("targetValue", &AudioVolumeTrigger::targetValue);
}

void ChargeBattery::Update() {
  if (Complete) return;
  const BatteryStatus status = Platform::Battery().State().status;
  if (status == BatteryStatus::Charging || status == BatteryStatus::Full) SetComplete();
}

void ScreenBrightness::Update() {
  if (targetBrightness >= Platform::Brightness().GetBrightness()) SetComplete();
}

void ScreenBrightness::Describe(Fields<ScreenBrightness> f) {
  BaseTrigger::Describe(f);
  f("targetBrightness", &ScreenBrightness::targetBrightness);
}

void ScreenshotTrigger::Start() {
  DeviceVolume::PullIntoMiddle();
  _focused = true;
}

// The flag takes the pause report as it comes, whatever its name says; nothing reads it.
void ScreenshotTrigger::OnApplicationPause(bool paused) { _focused = paused; }

void ScreenshotTrigger::Describe(Fields<ScreenshotTrigger> f) {
  BaseTrigger::Describe(f);
  f("_focused", &ScreenshotTrigger::_focused);
  f("_lastVolume", &ScreenshotTrigger::_lastVolume);
  f("_downPressed", &ScreenshotTrigger::_downPressed);
}
