/*
 * Plays a rewarded ad through the overlay and closes it early, checking the panel, the countdown
 * text and the events raised. AdsNetwork::Current() outlives the test's world, so it is reset at
 * both ends.
 */
#include "app/AdVideoOverlay.h"
#include "app/App.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"
#include "platform/AdsNetwork.h"
#include "tests/support/WorldFixture.h"

// A shown video covers the screen with its countdown; the close button ends it early.
TEST(AdVideoOverlay, ShowsTheCountdownAndClosesOnTheCrossButton) {
  AdsNetwork::Reset();
  World world;
  AddSystems(world);
  world.AddSystem(std::make_unique<RenderSystem>());  // layout only
  BuildAdVideoOverlay();
  AdsNetwork& ads = AdsNetwork::Current();
  std::vector<std::string> events;
  ads.onRewardedAdHidden.Add([&](std::string) { events.push_back("hidden"); });
  ads.onRewardedAdReceivedReward.Add([&](std::string, std::string, int) { events.push_back("reward"); });
  ads.SetSdkKey("test-key");
  ads.Initialize();
  world.Frame(1 / 60.f);
  ads.LoadRewardedAd("unit");
  // Loading finishes some frames later; the limit of 10 makes a load that never completes fail the
  // assertion below instead of hanging.
  for (int i = 0; i < 10 && !ads.IsRewardedAdReady("unit"); ++i) world.Frame(1 / 60.f);
  ASSERT_TRUE(ads.IsRewardedAdReady("unit"));
  ads.ShowRewardedAd("unit");
  for (int i = 0; i < 3; ++i) world.Frame(1 / 60.f);

  // Takes the newest kept root, so nothing else may add one after the overlay is built.
  GameObject* panel = world.keptScene().roots().back()->transform()->GetChild(0)->gameObject();
  ASSERT_TRUE(panel->activeSelf());
  auto* countdown = panel->transform()->Find("Countdown")->GetComponent<TextLabel>();
  EXPECT_EQ(countdown->text.substr(0, 5), "Video");

  InputSystem& input = InputSystem::Get();
  // Lands at (970, 1810), 110 units in from both edges; y grows upwards.
  input.PointerDown(0, {1080 - 110, 1920 - 110});  // the cross in the top right corner
  world.Frame(1 / 60.f);
  input.PointerUp(0);
  for (int i = 0; i < 5; ++i) world.Frame(1 / 60.f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));  // closed early: no reward
  AdsNetwork::Reset();
}
