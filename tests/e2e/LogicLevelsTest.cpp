#include "tests/support/LevelScript.h"

namespace {
std::string Volume(int frame, int steps) { return nlohmann::json{{"frame", frame}, {"volume", steps}}.dump() + "\n"; }

Script Bell() {
  Script s;
  for (int i = 0; i < 8; ++i) s.Tap(80 + 10 * i, 0, -50);
  return s;
}

const LevelCase kLevels[] = {
    // -2, 0, 7, 15.
    {160, Script().Tap(80, 280, -150).Tap(100, -250, -300).Tap(120, -300, 250).Tap(140, 250, 380).lines.str()},
    // Eight rings, a sixth of a second apart.
    {161, Bell().lines.str()},
    // The year sits in the middle row of digits.
    {162, Script().Tap(80, 38, -40).lines.str()},
    // Three of the four pipes stand upright; a tap turns each a quarter.
    {163, Script().Tap(80, -330, 0).Tap(100, -110, 0).Tap(120, 330, 0).lines.str()},
    // Taken by its left side, the rock goes past the right edge.
    {164, Script().Slide(80, 0, -200, 500, -200, 30).lines.str()},
    // Four presses of volume-down.
    {165, Volume(80, -1) + Volume(100, -1) + Volume(120, -1) + Volume(140, -1)},
    // The bulb in the hint button's place, dragged into the lamp.
    {166, Script().Slide(80, 250, 850, 0, 180, 30).lines.str()},
};

const LevelCase kWrongMoves[] = {
    // Left to right is not smallest to largest.
    {160, Script().Tap(80, -300, 250).Tap(100, 250, 380).Tap(120, 280, -150).Tap(140, -250, -300).lines.str()},
    // Eight rings with a pause in the middle.
    {161, Script().Tap(80, 0, -50).Tap(90, 0, -50).Tap(100, 0, -50).Tap(110, 0, -50).Tap(200, 0, -50)
              .Tap(210, 0, -50).Tap(220, 0, -50).Tap(230, 0, -50).lines.str()},
    // The year written below the board is not the one to find.
    {162, Script().Tap(80, 0, -500).lines.str()},
    // The flat pipe turned too: it stands up.
    {163, Script().Tap(80, -330, 0).Tap(100, -110, 0).Tap(120, 110, 0).Tap(140, 330, 0).lines.str()},
    // Pushed along the road but kept on the screen.
    {164, Script().Slide(80, 0, -200, 250, -200, 30).lines.str()},
    // Turned up instead.
    {165, Volume(80, 1) + Volume(100, 1) + Volume(120, 1) + Volume(140, 1)},
};

class LogicLevelsTest : public testing::TestWithParam<LevelCase> {};
class LogicLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(LogicLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, LogicLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(LogicLevelsWrongMoveTest, DoesNotWinTheLevel) {
  const LevelCase& c = GetParam();
  HeadlessGame game({c.level});
  const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                            "\n" +
                            c.solution;
  ASSERT_EQ(game.Run(input, 400), 0);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0" + std::to_string(c.level)), std::string::npos);
  EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, LogicLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The spilled milk is won by the restart button: the level reports the restart, loads again and
// is won at once by its second start.
TEST(LogicLevelsRestartTest, RestartingTheLevelWinsIt) {
  HeadlessGame game({167});
  const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                            "\n" +
                            Script().Tap(80, -430, 850).lines.str();
  ASSERT_EQ(game.Run(input, 300), 0);
  const std::string log = game.Log();
  const size_t first = log.find("Load level Level0167");
  ASSERT_NE(first, std::string::npos);
  const size_t second = log.find("Load level Level0167", first + 1);
  ASSERT_NE(second, std::string::npos) << log;
  EXPECT_GT(log.find("Level Complete"), second);
  EXPECT_EQ(log.find("Level Complete"), log.rfind("Level Complete"));
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
  EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = 167"),
            (std::vector<std::string>{"1"}));
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 4));
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:level_167:", "level_finish:level_167:restart",
                                              "level_start:level_167:", "level_finish:level_167:win"}));
}
