/*
 * Reads the battery from small text files in a power-supply folder. State prefers the override,
 * then a recent cached reading, and otherwise calls Read, which scans the folder again; the cache
 * is mutable because State is const.
 */
#include "platform/BatteryService.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A missing or unreadable file gives an empty string, which callers take as no match: another
// type, an Unknown status or an unknown level.
std::string ReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Entry names come from the kernel, but they still pick a path: only plain names are followed.
bool PlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

BatteryStatus ParseStatus(const std::string& text) {
  if (text == "Charging") return BatteryStatus::Charging;
  if (text == "Discharging") return BatteryStatus::Discharging;
  if (text == "Not charging") return BatteryStatus::NotCharging;
  if (text == "Full") return BatteryStatus::Full;
  return BatteryStatus::Unknown;
}
}  // namespace

DesktopBattery::DesktopBattery(fs::path powerSupplyFolder) : folder_(std::move(powerSupplyFolder)) {}

BatteryState DesktopBattery::State() const {
  if (override_) return *override_;
  auto now = std::chrono::steady_clock::now();
  if (!readAt_ || now - *readAt_ >= std::chrono::seconds(1)) {
    cached_ = Read();
    readAt_ = now;
  }
  return cached_;
}

BatteryState DesktopBattery::Read() const {
  if (folder_.empty()) return {};
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    std::string name = entry.path().filename().string();
    if (PlainName(name)) names.push_back(name);
  }
  // Sorting makes the choice stable: of BAT0 and BAT1, BAT0 is reported each time.
  std::sort(names.begin(), names.end());  // the listing's order is the file system's
  for (const auto& name : names) {
    fs::path supply = folder_ / name;
    if (ReadLine(supply / "type") != "Battery") continue;
    BatteryState state;
    state.status = ParseStatus(ReadLine(supply / "status"));
    std::string capacity = ReadLine(supply / "capacity");
    int percent = 0;
    auto [end, failure] = std::from_chars(capacity.data(), capacity.data() + capacity.size(), percent);
    // "57" gives 0.57 and "104" is clamped to 1; text without a leading number leaves the level at
    // -1.
    if (failure == std::errc() && end != capacity.data()) state.level = std::clamp(percent, 0, 100) / 100.0f;
    return state;
  }
  return {};
}
