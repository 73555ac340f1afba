#include "tests/support/LevelScript.h"

namespace {
std::string Line(int frame, const char* key, const nlohmann::json& value) {
  return nlohmann::json{{"frame", frame}, {key, value}}.dump() + "\n";
}

const LevelCase kLevels[] = {
    // Tilted toward the lower left, the ball rolls into the hole.
    {180, Line(80, "accel", {-0.4, -0.85, -0.35})},
    // Held upside down, the house stands the right way up.
    {181, Line(80, "accel", {0, 1, 0})},
    // Two jolts of the phone: the apple falls.
    {182, Line(80, "accel", {2.5, 0, -1}) + Line(81, "accel", {0, 0, -1}) + Line(90, "accel", {-2.5, 0, -1}) +
              Line(91, "accel", {0, 0, -1})},
    // The volume buttons, all the way up (from the middle, 8 of 15).
    {183, Line(80, "volume", 7)},
    {184, Line(80, "battery", "charging")},
    {185, Line(80, "brightness", 30)},
    // The handle pulled all the way opens both curtains.
    {186, Script().Slide(80, -330, -600, 360, -600, 40).lines.str()},
    // The blue piece into the left corner; the pink one turned twice into the right.
    {187, Script()
              .Slide(80, -320, -600, -170, 150, 40)
              .Tap(150, 170, -600)
              .Tap(170, 170, -600)
              .Slide(200, 170, -600, 170, 320, 40)
              .lines.str()},
};

const LevelCase kWrongMoves[] = {
    // The ball is not dragged.
    {180, Script().Slide(80, 150, 330, -250, -520, 40).lines.str()},
    // Upright, or on its side.
    {181, Line(80, "accel", {1, 0, 0}) + Line(120, "accel", {0, -1, 0})},
    // One jolt, and a second after more than a second.
    {182, Line(80, "accel", {2.5, 0, -1}) + Line(81, "accel", {0, 0, -1}) + Line(160, "accel", {-2.5, 0, -1}) +
              Line(161, "accel", {0, 0, -1})},
    // Nearly all the way up.
    {183, Line(80, "volume", 6) + Script().Tap(120, 170, -220).lines.str()},
    // Dimmer, but not dim enough.
    {185, Line(80, "brightness", 60)},
    // The curtains themselves do not move.
    {186, Script().Slide(80, -190, 80, -500, 80, 30).lines.str()},
    // Unturned, the pink piece does not fit.
    {187, Script().Slide(80, -320, -600, -170, 150, 40).Slide(150, 170, -600, 170, 320, 40).lines.str()},
};

class SensorLevelsTest : public testing::TestWithParam<LevelCase> {};
class SensorLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(SensorLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, SensorLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(SensorLevelsWrongMoveTest, DoesNotWinTheLevel) {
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

INSTANTIATE_TEST_SUITE_P(Levels, SensorLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Without an accelerometer the tilt and shake levels are skipped with their reason and recorded
// as completed with time 0; the next level loads at once.
TEST(SensorLevelsSkipTest, LevelsThatNeedAnAccelerometerAreSkippedWithout) {
  HeadlessGame game({180, 181, 182, 183});
  ASSERT_EQ(game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                     "\n",
                     120, {"--no-accelerometer"}),
            0);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0183"), std::string::npos) << log;
  for (const char* id : {"180", "181", "182"}) {
    const std::string sql = std::string("SELECT value FROM UserCompleteLevel WHERE field = 'time' AND id = ") + id;
    EXPECT_EQ(Rows(game.data() / "user.db", sql.c_str()), (std::vector<std::string>{"0"})) << id;
  }
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 2));
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:level_180:", "level_finish:level_180:error"}));
}
