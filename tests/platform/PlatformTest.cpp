/*
 * Checks the two ways of installing the platform services, as recorders and as a headless desktop,
 * through the shared Platform access points. Requests are made first, and one Platform::Pump then
 * delivers the answers. The desktop test also checks which files appear in the data folder.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "engine/core/Debug.h"
#include "platform/DataFolder.h"

using namespace std::chrono_literals;

namespace {
// The services and the data folder are global, so each test puts both back for the next.
class PlatformServices : public ::testing::Test {
 protected:
  void TearDown() override {
    Platform::Reset();
    DataFolder::Reset();
  }
};
}  // namespace

TEST_F(PlatformServices, PumpDeliversPermissionAnswersAndProbeResults) {
  auto recorders = Platform::InstallRecorders();
  // The scripted result is in place before the request is made.
  recorders.probe.answer = {true, 204, ""};
  LogCapture quiet;
  std::vector<PermissionAnswer> answers;
  Platform::Permissions().Request("android.permission.RECORD_AUDIO",
                                  [&](PermissionAnswer a) { answers.push_back(a); });
  auto probe = Platform::Probe().Get("http://connectivity.invalid/");
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(probe->done());
  Platform::Pump();
  EXPECT_EQ(answers, (std::vector{PermissionAnswer::Granted}));
  ASSERT_TRUE(probe->done());
  EXPECT_EQ(probe->result().status, 204);
  EXPECT_EQ(recorders.probe.urls, (std::vector<std::string>{"http://connectivity.invalid/"}));
}

TEST_F(PlatformServices, HeadlessDesktopKeepsItsFilesInTheDataFolderAndStartsNothing) {
  TempFolder folder;
  // Set before the services are installed, so their files land in the temporary folder.
  DataFolder::Set(folder.path());
  // Given before InstallDesktop; the version read below shows that installing keeps it.
  Platform::Device().SetAppInfo({"com.example.quirk", "Quirk", "2.3.4"});
  auto controls = Platform::InstallDesktop(/*window=*/false);
  LogCapture quiet;

  EXPECT_EQ(Platform::Battery().State().status, BatteryStatus::Unknown);  // not the machine's
  controls.battery.Override(BatteryState{0.5f, BatteryStatus::Charging});
  EXPECT_EQ(Platform::Battery().State().status, BatteryStatus::Charging);

  EXPECT_EQ(Platform::Device().AppVersion(), "2.3.4");
  std::string id = Platform::Device().DeviceUniqueIdentifier();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "device_id"));

  Platform::Notifications().Send({.id = 1, .title = "t", .message = "m"}, 24h);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "notifications.json"));

  EXPECT_TRUE(Platform::Urls().Open("https://example.org/"));
  // The cast proves that the headless opener merely records addresses, so no browser starts.
  auto* opener = dynamic_cast<RecordingUrlOpener*>(&Platform::Urls());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->launches.size(), 1u);

  auto probe = Platform::Probe().Get("http://127.0.0.1:9/");
  Platform::Pump();
  ASSERT_TRUE(probe->done());
  // The headless probe reports "offline" after a single pump, without waiting for a connection.
  EXPECT_EQ(probe->result().error, "offline");
}
