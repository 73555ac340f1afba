#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GameOutput.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ProfileLock.h"

namespace {
// The level's button sits 200 canvas units below the centre of the 1080 x 1920 screen; so does
// the complete panel's next-level button.
constexpr const char* kWinThenNext = R"({"frame": 1, "clock": "2026-12-26T10:00:00"}
{"frame": 70, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 72, "touch": "up", "id": 0}
{"frame": 320, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 322, "touch": "up", "id": 0}
)";
}  // namespace

// Boot, the first level, a tap on its button, the level end, the next-level button: the second
// level of the play order follows.
TEST(MainRoad, TapToWinThenNextLevel) {
  HeadlessGame game;
  ASSERT_EQ(game.Run(kWinThenNext, 360), 0);

  const std::string log = game.Log();
  size_t start = log.find("Load level Level0001"), win = log.find("Level Complete"),
         next = log.find("Load level Level0002");
  EXPECT_NE(start, std::string::npos);
  EXPECT_NE(win, std::string::npos);
  EXPECT_NE(next, std::string::npos);
  EXPECT_LT(start, win);
  EXPECT_LT(win, next);

  const auto db = game.data() / "user.db";
  EXPECT_EQ(Rows(db, "SELECT value FROM UserCompleteLevel WHERE id = 1 AND field = 'error'"),
            (std::vector<std::string>{""}));
  EXPECT_EQ(Rows(db, "SELECT COUNT(DISTINCT id) FROM UserCompleteLevel WHERE field = 'time'"),
            (std::vector<std::string>{"1"}));

  // The app-analytics provider saw the start and the win of level 1, in that order.
  const std::vector<std::string> events = LevelEvents(game.data());
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "level_start:level_1:");
  EXPECT_EQ(events[1], "level_finish:level_1:win");
}

// Another program holds a write transaction on user.db through the whole run: the profile
// loads, each save that fails is logged, and the win still leads to the next-level button.
TEST(MainRoad, ALockedProfileFileDoesNotStopTheRoad) {
  HeadlessGame game;
  ASSERT_EQ(game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"})", 60), 0);  // a profile on disk
  const auto db = game.data() / "user.db";
  {
    ProfileLock lock(db, ProfileLock::Kind::Write);
    ASSERT_EQ(game.Run(kWinThenNext, 360), 0);
  }
  const std::string log = game.Log();
  size_t win = log.find("Level Complete"), failed = log.find("failed: SQLite step fail! error: database is locked"),
         next = log.find("Load level Level0002");
  EXPECT_NE(win, std::string::npos);
  EXPECT_NE(failed, std::string::npos);
  EXPECT_NE(next, std::string::npos);
  EXPECT_LT(win, next);
  EXPECT_EQ(log.find("Exception in"), std::string::npos);

  // Nothing of the win reached the file; the analytics saw it and the next level start.
  EXPECT_EQ(Rows(db, "SELECT COUNT(*) FROM UserCompleteLevel WHERE id > 0"), (std::vector<std::string>{"0"}));
  const std::vector<std::string> events = LevelEvents(game.data());
  auto won = std::find(events.begin(), events.end(), "level_finish:level_1:win");
  ASSERT_NE(won, events.end());
  ASSERT_NE(won + 1, events.end());
  EXPECT_EQ(won[1], "level_start:level_2:");
}
