// The real game headless: a win through the level end to the next level, a hint bought with
// keys and a skip after a scripted rewarded video, checked in the screenshots, user.db and the
// analytics lines. The play order is set to level 1 twice, so the next position plays it again.

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "tests/support/GameOutput.h"
#include "tests/support/HeadlessGame.h"

namespace {
class KeysAndAdvertsRun : public testing::Test {
 protected:
  std::string Stored(const char* table, int id, const char* field) const {
    const std::string sql = std::string("SELECT value FROM ") + table + " WHERE id = ? AND field = ?";  // a constant
    const std::vector<std::string> rows = ::Rows(game.data() / "user.db", sql.c_str(), {std::to_string(id), field});
    return rows.empty() ? "<none>" : rows.front();
  }
  /// The app-analytics events as "event level_name level_number placement result mistakes= hint=",
  /// each part only when the event has it.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& j : Lines(game.data() / "analytics" / "YandexMetricaProvider.jsonl")) {
      if (!j.contains("event")) continue;
      std::string e = j["event"].get<std::string>();
      const auto& p = j["params"];
      if (p.contains("level_name")) e += " " + p["level_name"].get<std::string>();
      if (p.contains("level_number")) e += " " + std::to_string(p["level_number"].get<int>());
      if (p.contains("placement")) e += " " + p["placement"].get<std::string>();
      if (p.contains("result")) e += " " + p["result"].get<std::string>();
      if (p.contains("mistakes")) e += " mistakes=" + std::to_string(p["mistakes"].get<int>());
      if (p.contains("hint")) e += " hint=" + std::to_string(p["hint"].get<int>());
      out.push_back(e);
    }
    return out;
  }
  HeadlessGame game{{1, 1}};
};

bool Near(Color32 c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
}  // namespace

TEST_F(KeysAndAdvertsRun, AWinShowsTheCompletePanelThenTheNextLevel) {
  const std::string before = (game.folder() / "before.png").string(), panel = (game.folder() / "panel.png").string(),
                    next = (game.folder() / "next.png").string();
  // A miss beside the button at frame 50, the win at 70, the next-level button at 320 (both 200
  // canvas units below the centre).
  ASSERT_EQ(game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"}
{"frame": 50, "touch": "down", "id": 0, "x": 0.15, "y": 0.6}
{"frame": 52, "touch": "up", "id": 0}
{"frame": 70, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 72, "touch": "up", "id": 0}
{"frame": 320, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 322, "touch": "up", "id": 0}
)",
                360, {"--screenshot", "60:" + before, "--screenshot", "200:" + panel, "--screenshot", "300:" + next}),
            0);
  auto a = Texture2D::Load(before), b = Texture2D::Load(panel), c = Texture2D::Load(next);
  ASSERT_TRUE(a && b && c);
  // Screen pixels from the bottom left: the background, then the complete panel over it (2 s
  // after the win; the win particles have gone by the last shot); the next-level button shows
  // 3.5 s after the win.
  EXPECT_TRUE(Near(a->GetPixel(100, 400), 142, 202, 230));
  EXPECT_TRUE(Near(b->GetPixel(100, 400), 34, 88, 107)) << "the complete panel";
  EXPECT_FALSE(Near(b->GetPixel(400, 760), 6, 214, 160, 40)) << "no next-level button yet";
  EXPECT_TRUE(Near(c->GetPixel(100, 400), 34, 88, 107)) << "the complete panel";
  EXPECT_TRUE(Near(c->GetPixel(400, 760), 6, 214, 160, 40)) << "the next-level button";

  EXPECT_EQ(Stored("UserCompleteLevel", 1, "error"), "");
  EXPECT_EQ(Stored("User", 1, "lastLoadedLevel"), "2");
  const std::vector<std::string> expected{"level_start level_1 1", "level_finish level_1 1 win mistakes=1 hint=0",
                                          "level_start level_1 2", "level_finish level_1 2 leave mistakes=0 hint=0"};
  EXPECT_EQ(Events(), expected);
}

TEST_F(KeysAndAdvertsRun, AHintBoughtWithAKeyThenASkipAfterARewardedVideo) {
  // The hint button (2 keys at the start), the picture popup's close button, then the skip
  // button, which shows once help was bought, with the next video scripted to reward.
  ASSERT_EQ(game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"}
{"frame": 60, "touch": "down", "id": 0, "x": 0.7315, "y": 0.9427}
{"frame": 62, "touch": "up", "id": 0}
{"frame": 70, "touch": "down", "id": 0, "x": 0.8796, "y": 0.8177}
{"frame": 72, "touch": "up", "id": 0}
{"frame": 80, "ad": "reward"}
{"frame": 85, "touch": "down", "id": 0, "x": 0.8981, "y": 0.9427}
{"frame": 87, "touch": "up", "id": 0}
)",
                200),
            0);
  EXPECT_EQ(Stored("User", 1, "keyCount"), "1");
  EXPECT_EQ(Stored("UserHelpLevel", 1, "count"), "1");
  EXPECT_EQ(Stored("User", 1, "levelCompleteCount"), "1");
  EXPECT_EQ(Stored("User", 1, "lastLoadedLevel"), "2");
  EXPECT_EQ(Stored("UserCompleteLevel", 1, "time"), "<none>") << "a skip is no completion";
  const std::vector<std::string> expected{"level_start level_1 1",
                                          "video_ads_started skip_level start",
                                          "video_ads_watch skip_level watched",
                                          "level_skip level_1",
                                          "level_finish level_1 1 skip mistakes=0 hint=1",
                                          "level_start level_1 2",
                                          "video_ads_watch skip_level canceled",
                                          "level_finish level_1 2 leave mistakes=0 hint=0"};
  EXPECT_EQ(Events(), expected);
}
