/*
 * Checks that a device id is made on first request, kept in a file and reused by later objects on
 * the same folder, with a bad file replaced and the id kept out of the log.
 */
#include "platform/DeviceId.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "engine/core/Debug.h"
#include "platform/DeviceInfoService.h"

namespace fs = std::filesystem;

namespace {
std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(DeviceId, MadeOnceAndReadBackByLaterRuns) {
  TempFolder folder;
  const fs::path file = folder.path() / "device_id";
  LogCapture log;
  DeviceId first(folder.path());
  EXPECT_FALSE(fs::exists(file));  // nothing is written until someone asks
  const std::string id = first.Get();
  EXPECT_TRUE(DeviceId::IsValid(id)) << id;
  EXPECT_EQ(FileText(file), id + "\n");
  // An unchanged time further down shows that later reads don't rewrite the file.
  const auto written = fs::last_write_time(file);

  EXPECT_EQ(DeviceId(folder.path()).Get(), id);
  EXPECT_EQ(DesktopDeviceInfo(folder.path()).DeviceUniqueIdentifier(), id);
  EXPECT_EQ(fs::last_write_time(file), written);
  EXPECT_EQ(FileText(file), id + "\n");

  TempFolder other;
  EXPECT_NE(DeviceId(other.path()).Get(), id);
  EXPECT_FALSE(log.Contains(id));
}

TEST(DeviceId, AFileWithoutAnIdIsReplacedWithoutLoggingTheNewId) {
  TempFolder folder;
  // The third content has 32 hex digits but in capitals, and is refused just like the short one.
  for (const char* content : {"", "not an id\n", "00112233445566778899AABBCCDDEEFF\n", "0011\n"}) {
    std::ofstream(folder.path() / "device_id") << content;
    LogCapture log;
    const std::string id = DeviceId(folder.path()).Get();
    EXPECT_TRUE(DeviceId::IsValid(id)) << content;
    EXPECT_EQ(DeviceId(folder.path()).Get(), id) << content;
    // One warning for two reads: the first replaces the file, the second finds a valid id and
    // stays quiet.
    ASSERT_EQ(log.Lines(LogLevel::Warning).size(), 1u) << content;
    EXPECT_FALSE(log.Contains(id));
  }
}
