#include "tests/support/LevelScript.h"

namespace {
// Where the levels put what the player touches, in canvas units from the screen's centre.
constexpr double kBellY = 160, kPistolsY = 110, kBanditX = 260;
constexpr double kBalloonsY = -250, kBalloonButtonsY = -640;
constexpr double kRunButtonY = -560;
constexpr double kJumpButtonY = -100;
constexpr double kSnowballY = -20, kSnowflakeY = -700;

/// The bell, then both bandits' pistols before the quicker one fires.
Script Duel() {
  return std::move(Script().Tap(80, 0, kBellY).Tap(86, kBanditX, kPistolsY).Tap(92, -kBanditX, kPistolsY));
}

/// Picks the left balloon, then holds the other two down with two fingers until it has risen.
Script BalloonRace() {
  Script s;
  s.Tap(80, -300, kBalloonButtonsY);
  s.Touch(86, "down", 0, 0, kBalloonsY + 10).Touch(86, "down", 1, 300, kBalloonsY + 10);
  return std::move(s.Up(480, 0).Up(480, 1));
}

/// The run button tapped every third of a second, so that its bursts join up.
Script FootRace() {
  Script s;
  for (int frame = 80; frame <= 200; frame += 20) s.Tap(frame, 0, kRunButtonY);
  return s;
}

Script TwoFingers(int frame, double x, double y) {
  return std::move(
      Script().Touch(frame, "down", 0, x - 40, y).Touch(frame, "down", 1, x + 40, y).Up(frame + 4, 0).Up(frame + 4, 1));
}

const LevelCase kLevels[] = {
    {470, Duel().lines.str()},
    {471, BalloonRace().lines.str()},
    {472, FootRace().lines.str()},
    {473, TwoFingers(80, 0, kJumpButtonY).lines.str()},
    // The snowflake first, then the snowball held until it fills the ring (two seconds).
    {474, Script().Tap(80, 0, kSnowflakeY).Hold(90, 0, kSnowballY, 140).lines.str()},
};

class DuelBalloonRaceAndSnowballLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(DuelBalloonRaceAndSnowballLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, DuelBalloonRaceAndSnowballLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Each game that can be lost restarts its level: a bandit fires, a rival balloon or the rabbit
// comes first, the snowball melts in the sun.
TEST(DuelBalloonRaceAndSnowballLosses, WaitingOrTheWrongOrderLosesAndRestartsTheLevel) {
  const LevelCase losses[] = {
      {470, Script().Tap(80, 0, kBellY).lines.str()},
      {471, Script().Tap(80, -300, kBalloonButtonsY).lines.str()},
      {472, Script().Tap(80, 0, kRunButtonY).lines.str()},
      {474, Script().Hold(80, 0, kSnowballY, 200).lines.str()},
  };
  for (const LevelCase& loss : losses) {
    SCOPED_TRACE(loss.level);
    ExpectScriptLosesLevel(loss.level, loss.solution, 400);
  }
}

TEST(DuelBalloonRaceAndSnowballMisses, OneFingerOnTheButtonAndATapOnABalloonBeforeAPickDoNotWin) {
  ExpectScriptDoesNotWinLevel(473, Script().Tap(80, 0, kJumpButtonY).lines.str());
  ExpectScriptDoesNotWinLevel(471, Script().Tap(80, 0, kBalloonsY).lines.str(), 500);
}
