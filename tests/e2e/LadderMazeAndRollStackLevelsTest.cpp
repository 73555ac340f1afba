#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
// The hand of the roll stack, in canvas units: its centre, and how far above a roll's centre it
// stands while its fingertip touches the roll; the first roll's centre and the step between rolls.
constexpr double kHandY = 160, kTipAbove = 70, kFirstRoll = -425, kRollStep = 140;

// The hand pressed, brought down onto the first roll, then lifted at a steady pace to touch the
// roll `rolls` steps above it, and let go.
std::string LiftTheHand(int rolls) {
  Script s;
  const double bottom = kFirstRoll + kTipAbove, top = bottom + rolls * kRollStep + 20;
  s.Touch(30, "down", 0, 0, kHandY);
  for (int i = 1; i <= 30; ++i) s.Touch(30 + i, "move", 0, 0, kHandY + (bottom - kHandY) * i / 30);
  const int frames = 30 * rolls;
  for (int i = 1; i <= frames; ++i) s.Touch(60 + i, "move", 0, 0, bottom + (top - bottom) * i / frames);
  return s.Up(60 + frames + 3).lines.str();
}

const LevelCase kLevels[] = {
    // Right to the ladder, a short press of up to stop there, up past the ledge, right onto it
    // and along to the banana.
    {481, Script().Key(30, "D", 45).Key(75, "W", 3).Key(90, "W", 130).Key(230, "D", 130).lines.str()},
    // Up two cells, right two, up two, right two: around the dead end where the cat waits.
    {482, Script().Key(30, "W", 72).Key(110, "D", 72).Key(190, "W", 72).Key(270, "D", 72).lines.str()},
    // The hand brought down onto the first roll, then lifted slowly: each roll it touches puts the
    // next one on top, and the sixth touched ends the game.
    {483, LiftTheHand(5)},
};

class LadderMazeAndRollStackLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

// Each level alone in the play order, won by its scripted input, recorded in the profile and
// reported as a start and a win.
TEST_P(LadderMazeAndRollStackLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, LadderMazeAndRollStackLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Five rolls touched stack five more, but the game only ends with the sixth.
TEST(LadderMazeAndRollStackLevels, TheRollStackIsNotWonBeforeItsSixthRoll) {
  ExpectScriptDoesNotWinLevel(483, LiftTheHand(4), 500);
}

namespace {
const LossCase kLosses[] = {
    // Walking on past the ladder, along the ground, into the fire.
    {"MonkeyWalksIntoTheFire", 481, Script().Key(30, "D", 150).lines.str(), 300},
    // The easy way: right along the bottom and up the right side, into the cat.
    {"MouseTakesTheEasyWayToTheCat", 482, Script().Key(30, "D", 150).Key(185, "W", 150).lines.str(), 400},
};

class LadderMazeAndRollStackLossTest : public testing::TestWithParam<LossCase> {};
}  // namespace

// Each way of losing restarts the level: reported as a loss, then started again.
TEST_P(LadderMazeAndRollStackLossTest, TheLevelIsLostAndStartedAgain) {
  ExpectScriptLosesLevel(GetParam().level, GetParam().moves, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Losses, LadderMazeAndRollStackLossTest, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.what); });
