#pragma once
// What the desktop keys and the input script do to the stand-in device: tilt, shake, volume,
// brightness, charger, pause. Shared by the window's keys and the script actions.

#include "engine/input/InputScript.h"
#include "platform/Platform.h"

/// The desktop keys that stand in for the phone, for --help and the README.
extern const char* const kDeviceKeysHelp;

class DeviceControls {
 public:
  explicit DeviceControls(DesktopControls desktop) : desktop_(desktop) {}
  void StepVolume(int steps);
  void StepBrightness(int amount);
  void SetBattery(BatteryStatus status);
  void ToggleCharger();
  /// Adds "volume", "brightness", "battery", "ad", "mic" and "permission" to the script's actions.
  void RegisterScriptActions(InputScript& script);

 private:
  DesktopControls desktop_;
};
