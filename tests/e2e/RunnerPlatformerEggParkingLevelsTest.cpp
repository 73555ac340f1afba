#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
// The phone turned upside down from `frame` on (portrait, screen down to the player's view).
std::string UpsideDown(int frame) { return nlohmann::json{{"frame", frame}, {"accel", {0, 1, 0}}}.dump() + "\n"; }

const LevelCase kLevels[] = {
    // The runner starts 1.5 s in: a touch hops him over the cactus, and the phone turned over
    // before the water sends him along the ceiling to the flag.
    {450, Script().Tap(132, 0, -380).lines.str() + UpsideDown(175)},
    // Right, jumping all the way: over the pit, onto the crate, up to the ledge with the bone.
    {451, Script().Key(30, "D", 220).Key(64, "Space", 186).lines.str()},
    // The plank dragged into the gap, then right across it to the fly.
    {452, Script().Drag(40, 0, 150, 0, -410).Key(80, "D", 220).lines.str()},
    // A swipe down to the right lays a sloping plank: the egg lands on it and rolls off.
    {453, Script().Drag(60, -200, 100, 200, -100).lines.str()},
    // Up to the middle, where the space slides away to the left; a quarter turn left, along,
    // a quarter turn right, and up into the space.
    {454,
     Script().Key(30, "W", 65).Key(100, "A", 60).Key(165, "W", 60).Key(230, "D", 60).Key(295, "W", 85).lines.str()},
};

class RunnerPlatformerEggParkingLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

// Each level alone in the play order, won by its scripted input, recorded in the profile and
// reported as a start and a win.
TEST_P(RunnerPlatformerEggParkingLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, RunnerPlatformerEggParkingLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

namespace {
const LossCase kLosses[] = {
    {"RunnerIntoTheCactus", 450, "", 400},
    {"RunnerIntoTheWaterWithoutTheFlip", 450, Script().Tap(132, 0, -380).lines.str(), 400},
    {"DogIntoThePit", 451, Script().Key(30, "D", 120).lines.str(), 400},
    {"FrogIntoTheGap", 452, Script().Key(30, "D", 150).lines.str(), 400},
    {"EggWithoutALineBreaks", 453, "", 400},
    {"EggLyingOnAFlatLineRunsOutOfTime", 453, Script().Drag(60, -200, 0, 200, 0).lines.str(), 700},
    {"CarIntoTheParkedCar", 454, Script().Key(30, "W", 170).lines.str(), 400},
};

class RunnerPlatformerEggParkingLossTest : public testing::TestWithParam<LossCase> {};
}  // namespace

// Each way of losing restarts the level: reported as a loss, then started again.
TEST_P(RunnerPlatformerEggParkingLossTest, TheLevelIsLostAndStartedAgain) {
  ExpectScriptLosesLevel(GetParam().level, GetParam().moves, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Losses, RunnerPlatformerEggParkingLossTest, testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.what); });
