#pragma once
// The device's unique id: 32 lower-case hexadecimal digits from the system's random source, made
// on the first Get and kept in the file "device_id" of the given folder, so later runs read the
// same id back. The id is never logged. Main thread only.

#include <filesystem>
#include <string>

class DeviceId {
 public:
  static constexpr const char* FILE_NAME = "device_id";

  explicit DeviceId(std::filesystem::path folder) : file_(std::move(folder) / FILE_NAME) {}
  /// The id; the first call reads the file, or makes the id and writes it when the file is missing
  /// or holds no id. If it cannot be written the id lasts for this run only (logged).
  const std::string& Get();

  static bool IsValid(const std::string& id);

 private:
  std::string ReadBack() const;
  void Write();

  std::filesystem::path file_;
  std::string id_;
};
