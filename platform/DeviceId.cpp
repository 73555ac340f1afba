/*
 * Gives the installation one lasting id. Get returns the copy in memory, else a valid one from the
 * file, else makes a new one and has Write replace the file's content.
 */
#include "platform/DeviceId.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Debug.h"
#include "platform/ReplaceFile.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kBytes = 16;

std::string NewId() {
  std::array<uint8_t, kBytes> bytes{};
  // A short or failed read discards what came and draws all the bytes from random_device.
  if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::random_device device;
    for (auto& b : bytes) b = static_cast<uint8_t>(device());
  }
  std::string id;
  // The zero padding matters: byte 10 must give "0a", or the id would fall short of the 32
  // characters IsValid wants.
  for (uint8_t b : bytes) id += fmt::format("{:02x}", b);
  return id;
}
}  // namespace

bool DeviceId::IsValid(const std::string& id) {
  return id.size() == kBytes * 2 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

const std::string& DeviceId::Get() {
  if (!id_.empty()) return id_;
  std::error_code error;
  bool exists = fs::exists(file_, error);
  id_ = exists ? ReadBack() : std::string();
  if (IsValid(id_)) return id_;
  if (exists) Debug::LogWarning(fmt::format("{} holds no device id; a new one is made", file_.string()));
  id_ = NewId();
  Write();
  return id_;
}

std::string DeviceId::ReadBack() const {
  std::ifstream in(file_);
  std::string line;
  // getline drops the newline that Write adds; with it, IsValid would refuse the id.
  std::getline(in, line);
  return line;
}

void DeviceId::Write() {
  if (!ReplaceFile(file_, id_ + "\n")) Debug::LogError("The device id lasts for this run only");
}
