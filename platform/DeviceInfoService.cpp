/*
 * Answers device questions from the machine's DMI files, gethostname, uname and the environment.
 * Texts read from the machine pass through Printable, so an unreadable source or one with nothing
 * printable ends in a fixed fallback.
 */
#include "platform/DeviceInfoService.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "platform/SystemLanguage.h"

namespace {
// Texts from the machine go into mail subjects and analytics lines: printable ASCII only, trimmed.
std::string Printable(std::string text, std::string fallback) {
  // Bytes above ASCII are dropped whether char is signed (negative, below 0x20) or unsigned (above
  // 0x7e).
  std::erase_if(text, [](char c) { return c < 0x20 || c > 0x7e; });
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return fallback;
  // For "  X1 " first is 2 and last is 3, so two characters are kept.
  return text.substr(first, last - first + 1);
}
}  // namespace

std::string DesktopDeviceInfo::DeviceModel() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string line;
  std::getline(in, line);
  return Printable(line, "Desktop");
}

std::string DesktopDeviceInfo::DeviceName() {
  std::array<char, 256> host{};
  // The last byte is held back and stays zero, because a truncated host name may come without a
  // terminator.
  if (gethostname(host.data(), host.size() - 1) != 0) return "desktop";
  return Printable(host.data(), "desktop");
}

std::string DesktopDeviceInfo::Manufacturer() {
  std::ifstream in("/sys/devices/virtual/dmi/id/sys_vendor");
  std::string line;
  std::getline(in, line);
  return Printable(line, "");
}

std::string DesktopDeviceInfo::SystemName() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return Printable(system.sysname, "Linux");
}

std::string DesktopDeviceInfo::SystemVersion() {
  utsname system{};
  if (uname(&system) != 0) return "";
  return Printable(system.release, "");
}

std::string DesktopDeviceInfo::OperatingSystem() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return Printable(std::string(system.sysname) + " " + system.release, "Linux");
}

std::string DesktopDeviceInfo::SystemLanguage() { return SystemLanguageFromEnvironment(); }
