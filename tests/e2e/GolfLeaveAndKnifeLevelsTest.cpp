#include "tests/support/LevelScript.h"

namespace {
// The golf level's swing area is the whole screen; its bar charges 0.8 a second and a good
// stroke lies between 0.45 and 0.6 (34 to 45 frames of holding).
constexpr int kGoodHold = 40, kShortHold = 15, kLongHold = 75;

std::string Line(const nlohmann::json& line) { return line.dump() + "\n"; }

/// The knife level's target turned by a finger round its centre, a sixth of a turn.
Script& TurnTarget(Script& script, int frame) { return script.Arc(frame, 0, 0, 150, -30, 30); }
}  // namespace

TEST(GolfLevels, AStrokeIntoTheGreenHolesTheBall) {
  ExpectScriptWinsLevel(515, Script().Hold(100, 0, 0, kGoodHold).lines.str());
}

TEST(GolfLevels, TooShortOrTooLongAStrokeRestartsTheLevel) {
  for (int frames : {kShortHold, kLongHold}) {
    SCOPED_TRACE(frames);
    ExpectScriptLosesLevel(515, Script().Hold(100, 0, 0, frames).lines.str(), 300);
  }
}

// The player leaves on the level and starts the game again: the start-up reopens the level,
// which is won two frames after it loads; the cleared mark is saved.
TEST(LeaveAndReturnLevels, LeavingTheGameAndStartingItAgainWinsTheLevel) {
  HeadlessGame game({520});
  ASSERT_EQ(RunFromTheMorning(game, Line({{"frame", 80}, {"pause", true}}) + Line({{"frame", 90}, {"quit", true}}), 120), 0);
  EXPECT_EQ(game.Log().find("Level Complete"), std::string::npos) << "nothing is won while the game is away";

  ASSERT_EQ(RunFromTheMorning(game, "", 200), 0);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0520"), std::string::npos);
  EXPECT_NE(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
  EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = 520"),
            (std::vector<std::string>{"1"}));
  EXPECT_EQ(Rows(game.data() / "user.db", "SELECT value FROM User WHERE field = 'applicationQuitOnLevel'"),
            (std::vector<std::string>{"0"}))
      << "cleared, and not marked again by the end of the run on the won level";
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 4));
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:level_520:", "level_finish:level_520:leave",
                                              "level_start:level_520:", "level_finish:level_520:win"}));
}

// Away and back without a reload: nothing is won, until the restart button loads the level again.
TEST(LeaveAndReturnLevels, ComingBackWithoutAReloadWinsNothingUntilTheRestartButton) {
  const std::string away = Line({{"frame", 80}, {"pause", true}}) + Line({{"frame", 100}, {"pause", false}}) +
                           Line({{"frame", 110}, {"focus", false}}) + Line({{"frame", 120}, {"focus", true}});
  ExpectScriptDoesNotWinLevel(520, away, 300);

  HeadlessGame game({520});
  ASSERT_EQ(RunFromTheMorning(game, away + Script().Tap(200, -430, 850).lines.str(), 300), 0);
  const std::string log = game.Log();
  const size_t again = log.find("Load level Level0520", log.find("Load level Level0520") + 1);
  ASSERT_NE(again, std::string::npos) << log;
  EXPECT_GT(log.find("Level Complete"), again);
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 4));
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:level_520:", "level_finish:level_520:restart",
                                              "level_start:level_520:", "level_finish:level_520:win"}));
}

// Each knife hangs 0.9 seconds and sticks about 30 frames after it drops: the first at frame
// 97, then every 84 frames. Turning the target a sixth of a turn while each next knife hangs
// keeps them apart.
TEST(KnifeDropLevels, TurningTheTargetBeforeEachKnifeSticksThemAll) {
  Script script;
  for (int frame : {110, 195, 280}) TurnTarget(script, frame);
  ExpectScriptWinsLevel(537, script.lines.str());
}

// Left standing, or turned less than the knives' distance, the second knife lands on the first.
TEST(KnifeDropLevels, ASecondKnifeNextToTheFirstRestartsTheLevel) {
  ExpectScriptLosesLevel(537, "", 360);
  ExpectScriptLosesLevel(537, Script().Arc(110, 0, 0, 150, -5, 5).lines.str(), 360);
}
