#include "platform/Platform.h"

#include "platform/DataFolder.h"

namespace {
struct Services {
  std::unique_ptr<VolumeService> volume;
  std::unique_ptr<BrightnessService> brightness;
  std::unique_ptr<BatteryService> battery;
  std::unique_ptr<HapticsService> haptics;
  std::unique_ptr<PermissionService> permissions;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<DeviceInfoService> device;
  std::unique_ptr<ProbeService> probe;
  std::unique_ptr<AttributionSdk> attribution;
  std::unique_ptr<AppAnalyticsSdk> appAnalytics;
  std::unique_ptr<GeneralAnalyticsSdk> generalAnalytics;
};

Services& Current() {
  // Built at the first call, so it does not depend on the order in which globals of other source
  // files are initialised.
  static Services services;
  return services;
}

// Standin is named by the caller and Service is deduced from the slot. The slot keeps what is
// created, so later calls return the same object with whatever it has recorded.
template <class Standin, class Service>
Service& OrStandin(std::unique_ptr<Service>& slot) {
  if (!slot) slot = std::make_unique<Standin>();
  return *slot;
}

// Builds the new service before touching the slot: if the constructor throws, the old service
// stays in place. The old one is destroyed at the assignment, so for a moment both exist. Returns
// the concrete type, which lets callers configure what the interface does not offer.
template <class Concrete, class Service, class... Args>
Concrete& Install(std::unique_ptr<Service>& slot, Args&&... args) {
  auto service = std::make_unique<Concrete>(std::forward<Args>(args)...);
  // Taken before the move, which leaves service null.
  Concrete& installed = *service;
  slot = std::move(service);
  return installed;
}
}  // namespace

VolumeService& Platform::Volume() { return OrStandin<RecordingVolume>(Current().volume); }
BrightnessService& Platform::Brightness() { return OrStandin<RecordingBrightness>(Current().brightness); }
BatteryService& Platform::Battery() { return OrStandin<SimulatedBattery>(Current().battery); }
HapticsService& Platform::Haptics() { return OrStandin<RecordingHaptics>(Current().haptics); }
PermissionService& Platform::Permissions() { return OrStandin<SimulatedPermissions>(Current().permissions); }
NotificationService& Platform::Notifications() { return OrStandin<RecordingNotifications>(Current().notifications); }
UrlOpener& Platform::Urls() { return OrStandin<RecordingUrlOpener>(Current().urls); }
DeviceInfoService& Platform::Device() { return OrStandin<FixedDeviceInfo>(Current().device); }
ProbeService& Platform::Probe() { return OrStandin<RecordingProbe>(Current().probe); }
AttributionSdk& Platform::Attribution() { return OrStandin<RecordingAttributionSdk>(Current().attribution); }
AppAnalyticsSdk& Platform::AppAnalytics() { return OrStandin<RecordingAppAnalyticsSdk>(Current().appAnalytics); }
GeneralAnalyticsSdk& Platform::GeneralAnalytics() {
  return OrStandin<RecordingGeneralAnalyticsSdk>(Current().generalAnalytics);
}

void Platform::SetVolume(std::unique_ptr<VolumeService> service) { Current().volume = std::move(service); }
void Platform::SetBrightness(std::unique_ptr<BrightnessService> service) { Current().brightness = std::move(service); }
void Platform::SetBattery(std::unique_ptr<BatteryService> service) { Current().battery = std::move(service); }
void Platform::SetHaptics(std::unique_ptr<HapticsService> service) { Current().haptics = std::move(service); }
void Platform::SetPermissions(std::unique_ptr<PermissionService> service) {
  Current().permissions = std::move(service);
}
void Platform::SetNotifications(std::unique_ptr<NotificationService> service) {
  Current().notifications = std::move(service);
}
void Platform::SetUrls(std::unique_ptr<UrlOpener> service) { Current().urls = std::move(service); }
void Platform::SetDevice(std::unique_ptr<DeviceInfoService> service) { Current().device = std::move(service); }
void Platform::SetProbe(std::unique_ptr<ProbeService> service) { Current().probe = std::move(service); }
void Platform::SetAttribution(std::unique_ptr<AttributionSdk> service) { Current().attribution = std::move(service); }
void Platform::SetAppAnalytics(std::unique_ptr<AppAnalyticsSdk> service) { Current().appAnalytics = std::move(service); }
void Platform::SetGeneralAnalytics(std::unique_ptr<GeneralAnalyticsSdk> service) {
  Current().generalAnalytics = std::move(service);
}

// Every slot is replaced, so references obtained earlier from the accessors dangle afterwards.
DesktopControls Platform::InstallDesktop(bool window) {
  Services& s = Current();
  const auto& folder = DataFolder::Path();
  AppInfo app;
  if (s.device) app = s.device->GetAppInfo();
  Install<DesktopVolume>(s.volume);
  Install<DesktopBrightness>(s.brightness);
  Install<DesktopHaptics>(s.haptics);
  auto& permissions = Install<SimulatedPermissions>(s.permissions);
  Install<FileNotifications>(s.notifications, folder);
  Install<DesktopDeviceInfo>(s.device, folder).SetAppInfo(app);
  auto& battery = Install<DesktopBattery>(s.battery, window ? DesktopBattery::kMachineFolder : "");
  if (window) {
    Install<DesktopUrlOpener>(s.urls);
    Install<HttpProbe>(s.probe);
  } else {
    Install<RecordingUrlOpener>(s.urls);
    Install<RecordingProbe>(s.probe);
  }
  // Each file is named after the game's provider that feeds the SDK, so that a reader of the
  // folder finds the class that wrote it.
  const auto analytics = folder / ANALYTICS_FOLDER;
  // The same three recording classes that InstallRecorders creates without arguments, here each
  // given a file path.
  Install<RecordingAttributionSdk>(s.attribution, analytics / "AppsFlyerProvider.jsonl");
  Install<RecordingAppAnalyticsSdk>(s.appAnalytics, analytics / "YandexMetricaProvider.jsonl");
  Install<RecordingGeneralAnalyticsSdk>(s.generalAnalytics, analytics / "FireBaseProvider.jsonl");
  // Both references point into the slots and stay valid only until that slot is replaced or Reset
  // runs.
  return {battery, permissions};
}

PlatformRecorders Platform::InstallRecorders() {
  Services& s = Current();
  // The initialisers follow the member order of PlatformRecorders; a new service needs its entry
  // at the same position in both.
  return {Install<RecordingVolume>(s.volume),
          Install<RecordingBrightness>(s.brightness),
          Install<SimulatedBattery>(s.battery),
          Install<RecordingHaptics>(s.haptics),
          Install<SimulatedPermissions>(s.permissions),
          Install<RecordingNotifications>(s.notifications),
          Install<RecordingUrlOpener>(s.urls),
          Install<FixedDeviceInfo>(s.device),
          Install<RecordingProbe>(s.probe),
          Install<RecordingAttributionSdk>(s.attribution),
          Install<RecordingAppAnalyticsSdk>(s.appAnalytics),
          Install<RecordingGeneralAnalyticsSdk>(s.generalAnalytics)};
}

void Platform::Pump() {
  Services& s = Current();
  if (s.permissions) s.permissions->Pump();
  if (s.probe) s.probe->Pump();
}

// Assigning empty slots destroys the services. With an HttpProbe installed this waits for its
// worker threads, which its destructor joins.
void Platform::Reset() { Current() = Services{}; }
