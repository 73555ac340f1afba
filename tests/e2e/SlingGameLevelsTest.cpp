#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LevelScript.h"

namespace {
// Both slings rest at (0, -420) of the canvas, and their marker moves 2.5 units for every unit
// the pocket is pulled, the opposite way: from (0, -200) on the invaders' level, from (0, -150)
// on the colours' level.
constexpr double kPocketX = 0, kPocketY = -420;

struct SlingLevelCase {
  int level;
  std::string solution;
};
std::ostream& operator<<(std::ostream& out, const SlingLevelCase& c) { return out << "Level" << c.level; }

// The pocket pulled from where it stands to where the marker reaches each invader: (-270, 300),
// then (260, 390), then (0, 90). The pocket stays where it is let go.
std::string InvaderShots() {
  return Script()
      .Drag(60, kPocketX, kPocketY, 108, -620)
      .Drag(130, 108, -620, -104, -656)
      .Drag(200, -104, -656, 0, -540)
      .lines.str();
}

// Each paint dragged into the pocket, then the pocket pulled for the sun (-280, 330), the flower
// (280, 330) and the tree (0, 40); the pocket springs back after each shot.
std::string PaintShots() {
  return Script()
      .Drag(60, -390, -600, kPocketX, kPocketY)
      .Drag(110, kPocketX, kPocketY, 112, -612)
      .Drag(165, 390, -600, kPocketX, kPocketY)
      .Drag(215, kPocketX, kPocketY, -112, -612)
      .Drag(270, 0, -870, kPocketX, kPocketY)
      .Drag(325, kPocketX, kPocketY, 0, -496)
      .lines.str();
}

const SlingLevelCase kLevels[] = {{420, InvaderShots()}, {421, PaintShots()}};

class SlingGameLevelsTest : public testing::TestWithParam<SlingLevelCase> {};
}  // namespace

TEST_P(SlingGameLevelsTest, TheScriptedShotsWinTheLevel) {
  const SlingLevelCase& c = GetParam();
  HeadlessGame game({c.level});
  ExpectScriptWinsLevel(game, c.level, c.solution);
  ExpectWinWithMistakes(game, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, SlingGameLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A shot that lands on nothing fails the level: it is reported lost and loaded again.
TEST(SlingGameLossTest, AShotThatHitsNothingRestartsTheLevel) {
  const struct {
    int level;
    std::string shots;
  } cases[] = {
      {420, Script().Drag(60, kPocketX, kPocketY, 0, -700).lines.str()},
      {421, Script().Drag(60, -390, -600, kPocketX, kPocketY).Drag(110, kPocketX, kPocketY, 0, -700).lines.str()},
  };
  for (const auto& c : cases) {
    HeadlessGame game({c.level});
    ExpectScriptLosesLevel(game, c.level, c.shots, 260);
    const std::string log = game.Log();
    EXPECT_NE(log.find("Load level Level0" + std::to_string(c.level), log.find("Level OnRestart")),
              std::string::npos);
    EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time'"),
              (std::vector<std::string>{"0"}));
  }
}
