#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture2D.h"
#include "tests/support/RunGame.h"

namespace {
bool Close(Color32 a, Color32 b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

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
}  // namespace
