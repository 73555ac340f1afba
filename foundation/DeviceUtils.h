#pragma once
// Device and app information for support and the device-state levels, over the platform's
// device-information and brightness services (the game itself reads only the brightness).
// Also the placeholder screen bridge and UIScript, a demonstration component that logs every
// value once. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

namespace Tarnwick::DeviceUtils {

class DeviceUtils {
 public:
  static constexpr const char* VERSION = "4.0.1-alpha.0";
  static constexpr const char* UNSUPPORTED_PLATFORM = "Error calling DeviceUtils.{0}: unsupported platform";

  static std::string GetAndroidId();
  static std::string GetPlayAdId();
  static std::string GetModelName();
  static std::string GetManufacturer();
  static std::string GetSystemName();
  static std::string GetSystemVersion();
  static std::string GetAndroidApiLevel();
  static std::string GetAppName();
  static std::string GetAppVersion();
  static std::string GetAppLanguage();
  static std::string GetNetworkCarrierName();
  /// On the scale of the levels' thresholds (1..255).
  static int GetScreenBrightness();
  /// True when the brightness was set (a value off the scale is refused).
  static bool SetScreenBrightness(int brightness);
  /// The other phone platform's ids: on ours, the unsupported-platform text.
  static std::string GetIdentifierForVendor();
  static std::string GetAdvertisingIdentifier();
};

}  // namespace Tarnwick::DeviceUtils

/// A screen bridge that does nothing; nothing calls it.
class MyScreenBridge {
 public:
  static void InitScreen() {}
  static bool GetScreenshotCaptureEvent() { return false; }
};

/// Logs every DeviceUtils value once when it starts, then sets a random brightness and logs the
/// outcome. Identifiers are logged masked, never in full. Nothing in the game places it.
class UIScript : public Behaviour {
 public:
  void Start() override;
  static void Describe(Fields<UIScript>) {}
};
