/*
 * Builds a small imitation of the kernel's power supply folder and checks the level and status
 * DesktopBattery reads from it, including missing or unreadable values and an override.
 */
#include "platform/BatteryService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// Writes one supply entry. An empty status or capacity leaves that file out altogether, which is
// how the "Bogus" row gets a battery without a capacity.
void Supply(const fs::path& root, const std::string& name, const std::string& type, const std::string& status = "",
            const std::string& capacity = "") {
  fs::create_directories(root / name);
  std::ofstream(root / name / "type") << type << '\n';
  if (!status.empty()) std::ofstream(root / name / "status") << status << '\n';
  if (!capacity.empty()) std::ofstream(root / name / "capacity") << capacity << '\n';
}
}  // namespace

TEST(DesktopBattery, ReadsTheKernelsBatteryEntry) {
  struct Case { std::string status, capacity; BatteryState expected; };
  const Case cases[] = {
      {"Charging", "57", {0.57f, BatteryStatus::Charging}},
      {"Full", "100", {1.0f, BatteryStatus::Full}},
      {"Discharging", "3", {0.03f, BatteryStatus::Discharging}},
      {"Not charging", "80", {0.8f, BatteryStatus::NotCharging}},
      {"Bogus", "", {-1.0f, BatteryStatus::Unknown}},
      {"Charging", "lots", {-1.0f, BatteryStatus::Charging}},
  };
  for (const auto& c : cases) {
    TempFolder root;
    // The mains entry must not be mistaken for the battery beside it.
    Supply(root.path(), "AC", "Mains");
    Supply(root.path(), "BAT1", "Battery", c.status, c.capacity);
    // Level and status are judged separately: capacity "lots" gives -1, yet Charging is still
    // reported.
    EXPECT_EQ(DesktopBattery(root.path()).State(), c.expected) << c.status << " " << c.capacity;
  }
}

TEST(DesktopBattery, WithoutABatteryItIsUnknownUntilOverridden) {
  TempFolder root;
  Supply(root.path(), "AC", "Mains");
  DesktopBattery battery(root.path());
  EXPECT_EQ(battery.State(), BatteryState{});
  battery.Override(BatteryState{0.5f, BatteryStatus::Charging});
  EXPECT_EQ(battery.State().status, BatteryStatus::Charging);
  // An empty optional lifts the override, and the folder counts again.
  battery.Override(std::nullopt);
  EXPECT_EQ(battery.State(), BatteryState{});
}
