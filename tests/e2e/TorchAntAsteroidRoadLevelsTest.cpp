#include "tests/support/LevelScript.h"

namespace {
std::string Accel(int frame, const nlohmann::json& g) {
  return nlohmann::json{{"frame", frame}, {"accel", g}}.dump() + "\n";
}

// The crawl button of the ant level, held from frame 80 for `frames` frames.
std::string Crawl(int frames) { return Script().Hold(80, 330, -600, frames).lines.str(); }

const LevelCase kLevels[] = {
    // The light swept down to the kitten in the box, and let go there.
    {460, Script().Slide(80, -250, -200, 110, -450, 40).lines.str()},
    // Past half way the phone is turned on its side, either way, while the button stays held.
    {461, Crawl(300) + Accel(140, {1, 0, 0})},
    {461, Crawl(300) + Accel(140, {-0.9, -0.2, -0.1})},
    // The rocket straight up while the rocks are out of its way.
    {462, Script().Drag(190, 0, -590, 0, 350).lines.str()},
    // The button first; once the cars have stopped, the duck walks up the zebra crossing.
    {463, Script().Tap(80, 300, -640).Slide(230, 0, -560, 0, 390, 60).lines.str()},
};

class TorchAntAsteroidRoadLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(TorchAntAsteroidRoadLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, TorchAntAsteroidRoadLevelsTest, testing::ValuesIn(kLevels), [](const auto& info) {
  return "Level" + std::to_string(info.param.level) + "_" + std::to_string(info.index);
});

TEST(TorchAntAsteroidRoadLevelsMisses, TheLightLetGoElsewhereOrTheAntWithoutTheTiltDoNotWin) {
  ExpectScriptDoesNotWinLevel(460, Script().Slide(80, -250, -200, 300, 200, 40).lines.str());
  ExpectScriptDoesNotWinLevel(461, Crawl(300), 420);
}

TEST(TorchAntAsteroidRoadLevelsMisses, ARockHittingTheRocketRestartsTheLevel) {
  ExpectScriptLosesLevel(462, Script().Slide(80, 0, -590, 0, 350, 120).lines.str(), 400);
}

TEST(TorchAntAsteroidRoadLevelsMisses, TheDuckOnTheRoadBeforeTheGreenLightIsRunOver) {
  ExpectScriptLosesLevel(463, Script().Slide(100, 0, -560, 0, 390, 90).lines.str(), 400);
}
