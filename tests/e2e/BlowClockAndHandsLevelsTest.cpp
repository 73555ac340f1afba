#include "tests/support/LevelScript.h"

namespace {
std::string Line(int frame, const char* key, const nlohmann::json& value) {
  return nlohmann::json{{"frame", frame}, {key, value}}.dump() + "\n";
}

// Where the levels put what the player touches, in canvas units from the screen's centre.
constexpr double kClockY = -60, kClockFinger = 300;
constexpr double kChoicesY = -600, kChoiceX[] = {-330, 0, 330};

/// The scripted microphone hears a blow (loud noise) from `frame` on.
std::string Blow(int frame) { return Line(frame, "mic", -6); }

/// The minute hand taken from twelve counter-clockwise by `degrees`, ten degrees a frame.
std::string TurnHandsBack(int frame, double degrees) {
  return Script().Arc(frame, 0, kClockY, kClockFinger, 90, 90 + degrees, 10).lines.str();
}

/// The phone shaken as the shake trigger counts it: hard one way, still, hard the other, still.
std::string ShakePhone(int frame) {
  return Line(frame, "accel", {2.5, 0, -1}) + Line(frame + 1, "accel", {0, 0, -1}) +
         Line(frame + 10, "accel", {-2.5, 0, -1}) + Line(frame + 11, "accel", {0, 0, -1});
}

/// Rounds of rock-paper-scissors every 100 frames from `frame`: a choice, then the shake once the
/// choices have faded.
std::string PlayRounds(int frame, int rounds) {
  std::string script;
  for (int r = 0; r < rounds; ++r) {
    const int at = frame + 100 * r;
    script += Script().Tap(at, kChoiceX[r % 3], kChoicesY).lines.str() + ShakePhone(at + 25);
  }
  return script;
}

const LevelCase kLevels[] = {
    // At ten in the morning: two turns back less three degrees puts the hour hand just past ten.
    {524, TurnHandsBack(80, 720 - 3)},
    {525, Script().PadDigit(80, 1).PadDigit(90, 0).PadDigit(100, 0).PadDigit(110, 0).PadOk(120).lines.str()},
    // The microphone is granted at once; the blow starts when the level has loaded.
    {523, Blow(80)},
};

class BlowClockAndHandsLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(BlowClockAndHandsLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, BlowClockAndHandsLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(BlowClockAndHandsMisses, AHumAWrongTimeOrAShakeWithoutAChoiceDoesNotWin) {
  ExpectScriptDoesNotWinLevel(523, nlohmann::json{{"frame", 80}, {"mic", 0}, {"tone", 120}}.dump() + "\n");
  ExpectScriptDoesNotWinLevel(524, TurnHandsBack(80, 720 + 90));
  ExpectScriptDoesNotWinLevel(526, ShakePhone(80) + ShakePhone(120));
}

TEST(BlowClockAndHandsMistakes, AWrongTimeTypedCountsAMistakeThenTheRightOneWins) {
  HeadlessGame game({525});
  ExpectScriptWinsLevel(game, 525,
                        Script().PadDigit(80, 1).PadDigit(90, 0).PadDigit(100, 0).PadDigit(110, 1).PadOk(120)
                            .PadDigit(140, 1).PadDigit(150, 0).PadDigit(160, 0).PadDigit(170, 0).PadOk(180)
                            .lines.str());
  ExpectWinWithMistakes(game, 1);
}

// The phone wins the first four rounds, each a mistake; the fifth is the player's.
TEST(BlowClockAndHandsRounds, TheFifthRoundOfRockPaperScissorsWinsAfterFourMistakes) {
  HeadlessGame game({526});
  ASSERT_EQ(RunFromTheMorning(game, PlayRounds(80, 5), 700), 0);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
  EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = 526"),
            (std::vector<std::string>{"1"}));
  ExpectWinWithMistakes(game, 4);

  HeadlessGame early({526});
  ASSERT_EQ(RunFromTheMorning(early, PlayRounds(80, 4), 700), 0);
  EXPECT_EQ(early.Log().find("Level Complete"), std::string::npos) << "four rounds are not enough";
}

// A refused permission and a phone without a microphone both offer the skip, once: with the
// video scripted to reward, the level is skipped and nothing is recorded as won.
TEST(BlowClockAndHandsSkips, NoMicrophoneOrARefusedOneOffersTheSkipOnce) {
  const struct {
    const char* why;
    std::string script;
    const char* logged;
  } cases[] = {
      {"refused", nlohmann::json{{"frame", 1}, {"permission", "Microphone"}, {"answer", "Denied"}}.dump() + "\n",
       "Permission android.permission.RECORD_AUDIO answered: denied"},
      {"no microphone", Line(1, "mic", "none"), "Failed to find microphones"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    HeadlessGame game({523});
    ASSERT_EQ(RunFromTheMorning(game, c.script + Line(1, "ad", "reward") + Blow(80), 300), 0);
    const std::string log = game.Log();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
    EXPECT_EQ(log.find("Using microphone"), std::string::npos) << "the capture never starts";
    std::vector<std::string> events = LevelEvents(game.data());
    EXPECT_EQ(std::count(events.begin(), events.end(), "video_ads_started::start"), 1) << testing::PrintToString(events);
    EXPECT_NE(std::find(events.begin(), events.end(), "level_finish:level_523:skip"), events.end())
        << testing::PrintToString(events);
  }
}
