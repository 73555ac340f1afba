#pragma once
// Device and app information. The app's identifier, name and version come from the app's own
// settings (placeholders until it sets them); the rest is the device's. Texts are for display,
// analytics and support mail; none of them is ever parsed. Main thread only.

#include <filesystem>
#include <string>

#include "platform/DeviceId.h"

struct AppInfo {
  std::string identifier = "com.quirk.game";  // the store's package identifier
  std::string name = "Quirk";
  std::string version = "0.1.0";
};

class DeviceInfoService {
 public:
  virtual ~DeviceInfoService() = default;

  virtual std::string DeviceModel() = 0;
  virtual std::string DeviceName() = 0;
  /// The operating system and its version, as one text ("Linux 6.1.0-18-amd64").
  virtual std::string OperatingSystem() = 0;
  /// A stable id of this device (of this installation, on a desktop). Never log it.
  virtual std::string DeviceUniqueIdentifier() = 0;
  /// The system language's name, as SystemLanguageFromLocale gives it.
  virtual std::string SystemLanguage() = 0;
  /// The maker, the system's name and version apart, the phone API level, the network carrier
  /// and the advertising id; empty where the device has none (a desktop has no carrier, API
  /// level or advertising id). Never log the advertising id.
  virtual std::string Manufacturer() { return {}; }
  virtual std::string SystemName() { return {}; }
  virtual std::string SystemVersion() { return {}; }
  virtual std::string ApiLevel() { return {}; }
  virtual std::string NetworkCarrierName() { return {}; }
  virtual std::string AdvertisingId() { return {}; }

  void SetAppInfo(AppInfo app) { app_ = std::move(app); }
  const AppInfo& GetAppInfo() const { return app_; }
  const std::string& AppIdentifier() const { return app_.identifier; }
  const std::string& AppName() const { return app_.name; }
  const std::string& AppVersion() const { return app_.version; }

 private:
  AppInfo app_;
};

/// The desktop's answers: the machine's product name (else "Desktop"), host name and kernel, the
/// locale's language, and the id kept in the data folder given (made on first use).
class DesktopDeviceInfo : public DeviceInfoService {
 public:
  explicit DesktopDeviceInfo(std::filesystem::path dataFolder) : deviceId_(std::move(dataFolder)) {}

  std::string DeviceModel() override;
  std::string DeviceName() override;
  std::string OperatingSystem() override;
  std::string DeviceUniqueIdentifier() override { return deviceId_.Get(); }
  std::string SystemLanguage() override;
  std::string Manufacturer() override;
  std::string SystemName() override;
  std::string SystemVersion() override;

 private:
  DeviceId deviceId_;
};

/// The test stand-in: answers what its fields say.
class FixedDeviceInfo : public DeviceInfoService {
 public:
  std::string model = "Test Phone";
  std::string name = "test-phone";
  std::string operatingSystem = "TestOS 1.0";
  std::string deviceId = "00112233445566778899aabbccddeeff";
  std::string language = "English";
  std::string manufacturer = "Test Maker";
  std::string systemName = "TestOS";
  std::string systemVersion = "1.0";
  std::string apiLevel = "34";
  std::string carrier = "Test Carrier";
  std::string advertisingId = "ad-0011";

  std::string DeviceModel() override { return model; }
  std::string DeviceName() override { return name; }
  std::string OperatingSystem() override { return operatingSystem; }
  std::string DeviceUniqueIdentifier() override { return deviceId; }
  std::string SystemLanguage() override { return language; }
  std::string Manufacturer() override { return manufacturer; }
  std::string SystemName() override { return systemName; }
  std::string SystemVersion() override { return systemVersion; }
  std::string ApiLevel() override { return apiLevel; }
  std::string NetworkCarrierName() override { return carrier; }
  std::string AdvertisingId() override { return advertisingId; }
};
