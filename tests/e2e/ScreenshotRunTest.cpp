/*
 * Runs the game headless through RunGame, loads the PNG it was told to write and checks chosen
 * pixels, so drawing order and layout are tested on the finished picture. Close compares single
 * pixels and CountWhite looks for text by its amount of white. Malformed or impossible options are
 * judged by the exit code alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture2D.h"
#include "tests/support/RunGame.h"

namespace {
// Each channel may differ by up to 6, so 242 matches 236 but not 235; alpha is not compared.
bool Close(Color32 a, Color32 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// x1 and y1 are excluded: the title's box below is 800 by 120, or 96000 pixels, of which over 3000
// must be white.
int CountWhite(const Texture2D& shot, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Color32 c = shot.GetPixel(x, y);
      n += c.r > 240 && c.g > 240 && c.b > 240;
    }
  return n;
}

TEST(ScreenshotRun, WritesTheDemoFrameWithItsPartsInOrder) {
  const std::string path = (std::filesystem::temp_directory_path() / "quirk-e2e-shot.png").string();
  // A picture left by an earlier run would otherwise load even if this run wrote none.
  std::filesystem::remove(path);
  ASSERT_EQ(RunGame({"--headless", "--demo", "--frames", "2", "--screenshot", "1:" + path}), 0);
  auto shot = Texture2D::Load(path);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->width(), 1080);
  ASSERT_EQ(shot->height(), 1920);
  // Screen pixels from the bottom left.
  EXPECT_TRUE(Close(shot->GetPixel(10, 10), {242, 235, 219, 255})) << "camera background";
  EXPECT_TRUE(Close(shot->GetPixel(200, 1130), {255, 153, 26, 255})) << "star sprite";
  EXPECT_TRUE(Close(shot->GetPixel(200, 1060), {43, 92, 199, 255})) << "the UI panel covers the star";
  EXPECT_TRUE(Close(shot->GetPixel(970, 340), {217, 38, 77, 255})) << "the TopGame sprite covers the panel";
  EXPECT_GT(CountWhite(*shot, 140, 880, 940, 1000), 3000) << "the Latin title on the panel";
  EXPECT_GT(CountWhite(*shot, 140, 550, 940, 710), 3000) << "the Japanese label on the panel";
  std::filesystem::remove(path);
}

TEST(ScreenshotRun, RejectsMalformedScreenshotRequests) {
  EXPECT_NE(RunGame({"--headless", "--frames", "1", "--screenshot", "shot.png"}), 0);
  EXPECT_NE(RunGame({"--headless", "--frames", "1", "--screenshot", "0:shot.png"}), 0);
}

TEST(ScreenshotRun, KeepsTheTopBarBelowASimulatedNotchUnderEitherSizeOption) {
  const std::string path = (std::filesystem::temp_directory_path() / "quirk-e2e-notch.png").string();
  for (const char* option : {"--size", "--screen"}) {
    SCOPED_TRACE(option);
    // Removed on each pass, so the second option cannot pass on the first one's picture.
    std::filesystem::remove(path);
    ASSERT_EQ(RunGame({"--headless", "--frames", "120", option, "1080x2400", "--safe-area", "0,130,0,70",
                       "--screenshot", "120:" + path}),
              0);
    auto shot = Texture2D::Load(path);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 1080);
    ASSERT_EQ(shot->height(), 2400);
    // Rows from the bottom: the notch takes the top 130, the bar the 220 below it.
    EXPECT_TRUE(Close(shot->GetPixel(300, 2330), {0x8e, 0xca, 0xe6, 255})) << "the notch's strip is background";
    // The notch starts at row 2400 - 130 = 2270 and the bar fills 2050 to 2269, so rows 2260 and
    // 2060 test it near both ends.
    EXPECT_TRUE(Close(shot->GetPixel(300, 2260), {0x2b, 0x2d, 0x42, 255})) << "the bar starts below the notch";
    EXPECT_TRUE(Close(shot->GetPixel(300, 2060), {0x2b, 0x2d, 0x42, 255}));
  }
  std::filesystem::remove(path);
  // The insets add up to 2000 rows, more than the 1920 of the demo picture.
  EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--safe-area", "0,1000,0,1000"}), 2) << "nothing left";
  EXPECT_NE(RunGame({"--headless", "--frames", "1", "--safe-area", "0,130,0"}), 0);
  EXPECT_NE(RunGame({"--headless", "--frames", "1", "--size", "1080"}), 0);
}
}  // namespace
