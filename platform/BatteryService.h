#pragma once
// The battery: charge level and charging status, read by levels that want the charger plugged in.
// Main thread only.

#include <chrono>
#include <filesystem>
#include <optional>

enum class BatteryStatus { Unknown, Discharging, Charging, NotCharging, Full };

struct BatteryState {
  float level = -1.0f;  // 0..1, or -1 when unknown
  BatteryStatus status = BatteryStatus::Unknown;
  friend bool operator==(const BatteryState&, const BatteryState&) = default;
};

class BatteryService {
 public:
  virtual ~BatteryService() = default;
  virtual BatteryState State() const = 0;
};

/// The test stand-in: reports what it is told.
class SimulatedBattery : public BatteryService {
 public:
  explicit SimulatedBattery(BatteryState state = {0.8f, BatteryStatus::Discharging}) : state_(state) {}
  BatteryState State() const override { return state_; }
  void Set(BatteryState state) { state_ = state; }

 private:
  BatteryState state_;
};

/// The machine's own battery, from the kernel's power-supply folder (the first entry of type
/// "Battery"; a machine without one, or an empty folder path, reports Unknown). The desktop keys
/// and the input script override it, so that a level that wants the charger can be played on a
/// desktop. Readings are cached for a second.
class DesktopBattery : public BatteryService {
 public:
  static constexpr const char* kMachineFolder = "/sys/class/power_supply";
  explicit DesktopBattery(std::filesystem::path powerSupplyFolder = kMachineFolder);
  BatteryState State() const override;
  /// A state to report in place of the machine's; nothing goes back to the machine's.
  void Override(std::optional<BatteryState> state) { override_ = state; }

 private:
  BatteryState Read() const;

  std::filesystem::path folder_;
  std::optional<BatteryState> override_;
  mutable BatteryState cached_;
  mutable std::optional<std::chrono::steady_clock::time_point> readAt_;
};
