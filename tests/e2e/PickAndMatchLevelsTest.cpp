#include "tests/support/LevelScript.h"

namespace {
// The goat's place in the meadow with --seed 1 (the scatter draws it from the gameplay stream).
constexpr double kGoatX = 300, kGoatY = 60;

const LevelCase kLevels[] = {
    // Five questions; the larger side is left, right, left, left, right.
    {320, Script().Tap(80, -260, -60).Tap(100, 260, -60).Tap(120, -260, -60).Tap(140, -260, -60).Tap(160, 260, -60)
              .lines.str()},
    // Mouse, cat, dog, cow, elephant.
    {321, Script().Tap(80, 250, 260).Tap(100, 250, -340).Tap(120, 0, -40).Tap(140, -250, -340).Tap(160, -250, 260)
              .lines.str()},
    {322, Script().Tap(80, kGoatX, kGoatY).lines.str()},
    // Skipped twice, the flower is on the card.
    {323, Script().Tap(80, 0, -690).Tap(100, 0, -690).Tap(130, 0, 60).lines.str()},
    // The middle hat pushed aside, the rabbit boxed, then the wand.
    {324, Script().Drag(80, 0, -20, 330, -470).Drag(130, 0, -80, 300, 400).Tap(220, 0, -560).lines.str()},
    // The banana under the monkey, then the cheese under the mouse.
    {325, Script().Drag(80, 0, -300, -320, -300).Drag(200, 0, -300, 320, -300).lines.str()},
};

class PickAndMatchLevelsTest : public testing::TestWithParam<LevelCase> {};

}  // namespace

TEST_P(PickAndMatchLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, PickAndMatchLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(PickAndMatchLevelsLoss, TheQuizIsLostByAWrongSideOrByTheClock) {
  ExpectScriptLosesLevel(320, Script().Tap(80, 260, -60).lines.str(), 200);
  ExpectScriptLosesLevel(320, "", 520);  // six seconds of nothing
}

TEST(PickAndMatchLevelsLoss, TheWrongProfileAndTheMagicianWinRestartTheLevel) {
  ExpectScriptLosesLevel(323, Script().Tap(80, 0, 60).lines.str(), 200);
  ExpectScriptLosesLevel(324, Script().Tap(80, 0, -560).lines.str(), 200);
}

TEST(PickAndMatchLevelsLoss, AnAnimalOutOfOrderCountsAMistakeAndStartsTheOrderOver) {
  ExpectScriptDoesNotWinLevel(321, Script().Tap(80, -250, 260).Tap(110, 250, 260).Tap(130, 250, -340).lines.str());
}

// The meadow is laid out from the seed: the same seed gives the same layout, another seed moves
// the goat.
TEST(PickAndMatchLevelsSeed, TheScatteredMeadowRepeatsWithItsSeed) {
  const std::string solution = Script().Tap(80, kGoatX, kGoatY).lines.str();
  ExpectScriptWinsLevel(322, solution);
  HeadlessGame other({322});
  std::ofstream(other.folder() / "input.jsonl") << R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                                                   "\n"
                                                << solution;
  ASSERT_EQ(RunGame({"--headless", "--frames", "200", "--seed", "2", "--assets", other.assets().string(),
                     "--data-dir", other.data().string(), "--input", (other.folder() / "input.jsonl").string(), "--log",
                     (other.folder() / "log.txt").string()}),
            0);
  EXPECT_EQ(other.Log().find("Level Complete"), std::string::npos);
  EXPECT_NE(other.Log().find("Level OnError"), std::string::npos) << "a sheep was tapped";
}
