#pragma once
// The device services the game reaches, one current instance of each. Until the app installs
// others, every service is its test stand-in, which touches nothing outside the process: no files,
// no processes, no network. The app chooses the data folder, calls InstallDesktop once, and calls
// Pump once a frame; tests call InstallRecorders and Reset. Main thread only.
//
// A service replaced while someone holds a reference to the old one leaves that reference
// dangling: hold the Platform::X() reference only within a call, never across frames.

#include <memory>

#include "platform/AnalyticsSdk.h"
#include "platform/BatteryService.h"
#include "platform/BrightnessService.h"
#include "platform/DeviceInfoService.h"
#include "platform/HapticsService.h"
#include "platform/NotificationService.h"
#include "platform/PermissionService.h"
#include "platform/ProbeService.h"
#include "platform/UrlOpener.h"
#include "platform/VolumeService.h"

/// The stand-ins InstallRecorders put in place, for tests to configure and inspect.
struct PlatformRecorders {
  RecordingVolume& volume;
  RecordingBrightness& brightness;
  SimulatedBattery& battery;
  RecordingHaptics& haptics;
  SimulatedPermissions& permissions;
  RecordingNotifications& notifications;
  RecordingUrlOpener& urls;
  FixedDeviceInfo& device;
  RecordingProbe& probe;
  RecordingAttributionSdk& attribution;
  RecordingAppAnalyticsSdk& appAnalytics;
  RecordingGeneralAnalyticsSdk& generalAnalytics;
};

/// The desktop services the keys and the input script drive beyond what the interfaces offer.
struct DesktopControls {
  DesktopBattery& battery;             // Override: plug in or pull the "charger"
  SimulatedPermissions& permissions;  // the player's answers to permission requests
};

class Platform {
 public:
  /// The folder of the data folder where the analytics SDKs write their lines.
  static constexpr const char* ANALYTICS_FOLDER = "analytics";

  static VolumeService& Volume();
  static BrightnessService& Brightness();
  static BatteryService& Battery();
  static HapticsService& Haptics();
  static PermissionService& Permissions();
  static NotificationService& Notifications();
  static UrlOpener& Urls();
  static DeviceInfoService& Device();
  static ProbeService& Probe();
  static AttributionSdk& Attribution();
  static AppAnalyticsSdk& AppAnalytics();
  static GeneralAnalyticsSdk& GeneralAnalytics();

  /// Each replaces the current service; null brings back the stand-in at the next use.
  static void SetVolume(std::unique_ptr<VolumeService> service);
  static void SetBrightness(std::unique_ptr<BrightnessService> service);
  static void SetBattery(std::unique_ptr<BatteryService> service);
  static void SetHaptics(std::unique_ptr<HapticsService> service);
  static void SetPermissions(std::unique_ptr<PermissionService> service);
  static void SetNotifications(std::unique_ptr<NotificationService> service);
  static void SetUrls(std::unique_ptr<UrlOpener> service);
  static void SetDevice(std::unique_ptr<DeviceInfoService> service);
  static void SetProbe(std::unique_ptr<ProbeService> service);
  static void SetAttribution(std::unique_ptr<AttributionSdk> service);
  static void SetAppAnalytics(std::unique_ptr<AppAnalyticsSdk> service);
  static void SetGeneralAnalytics(std::unique_ptr<GeneralAnalyticsSdk> service);

  /// The desktop services, with their files in DataFolder::Path() (set the folder first). With a
  /// window, also the machine's battery, the real URL opener and the real probe; headless runs get
  /// a battery that reads nothing (Unknown until overridden), the recording opener (nothing is
  /// started) and the offline probe, so that they repeat exactly. Window or not, the analytics
  /// SDKs write their lines to analytics/<Provider>.jsonl in the data folder. The app's identifier
  /// and version stay as they were set.
  static DesktopControls InstallDesktop(bool window);
  /// Fresh stand-ins for every service.
  static PlatformRecorders InstallRecorders();

  /// Once a frame, on the main thread: delivers permission answers and finished probes.
  static void Pump();
  /// Drops every service; the next use makes the stand-ins again.
  static void Reset();
};
