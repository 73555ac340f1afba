#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LevelScript.h"

namespace {
// Where the levels' pieces sit, in canvas units from the screen centre.
constexpr double CardX(int i) { return (i - 1.5) * 240; }
constexpr double kCardY = -60;
constexpr double kPlateX[] = {-250, 250, -250, 250}, kPlateY[] = {260, 260, -140, -140};
constexpr double kRollY = -480;
constexpr double kDieX = -270, kDieY = -420, kMirrorX = 200, kMirrorY = 80;

/// Each card tapped low on its face once the shuffle is over, so that it flies up.
Script FlickCards(int frame) {
  Script s;
  for (int i = 0; i < 4; ++i) s.Tap(frame + 20 * i, CardX(i), kCardY - 80);
  return s;
}

/// The pies of --seed 1 come as 4, 0, 2, 2, 1+3, 3, 1, 2, 2+3+5, each once the one before is on
/// its plate.
Script Plates(const std::vector<int>& plates) {
  Script s;
  int frame = 70;
  for (int p : plates) s.Tap(frame, kPlateX[p], kPlateY[p]), frame += 30;
  return s;
}

Script Rolls(int count) {
  Script s;
  for (int i = 0; i < count; ++i) s.Tap(70 + 90 * i, 0, kRollY);
  return s;
}

const LevelCase kLevels[] = {
    {340, FlickCards(300).lines.str()},
    // The numbers of --seed 1: column 0 down brings its hidden 1 to the top, then the top row
    // twice to the right: 4 6 over 6 4.
    {341, Script()
              .Slide(80, -160, 80, -160, -80, 6)
              .Slide(110, -250, 0, -90, 0, 6)
              .Slide(140, -250, 0, -90, 0, 6)
              .lines.str()},
    // The first plate ends with 4, 0, 1 and 2+3+5.
    {342, Plates({0, 0, 1, 2, 1, 2, 0, 3, 0}).lines.str()},
    // 5+5, 3+1, then 3+3.
    {343, Rolls(3).lines.str()},
    // The reflection is a die too.
    {344, Script().Tap(80, kMirrorX, kMirrorY).lines.str()},
};

class TableGameLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(TableGameLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, TableGameLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(TableGameLevelsPlay, CardsTappedWhileTheyAreShuffledStayOnTheTable) {
  ExpectScriptDoesNotWinLevel(340, FlickCards(120).lines.str(), 500);
}

TEST(TableGameLevelsPlay, TheMirrorDieTappedBeforeTheMirrorCountsAMistakeEachTime) {
  HeadlessGame game({344});
  const std::string solution = Script()
                                   .Tap(80, kDieX, kDieY)
                                   .Tap(110, kDieX, kDieY)
                                   .Drag(140, kDieX, kDieY, kMirrorX, kMirrorY)
                                   .Tap(200, kMirrorX, kMirrorY)
                                   .lines.str();
  ExpectScriptWinsLevel(game, 344, solution);
  ExpectWinWithMistakes(game, 2);
}

TEST(TableGameLevelsPlay, APieThatFitsNoPlateLosesTheLevel) {
  // Every plate holds a 2 or a 3 when 2+3+5 comes.
  ExpectScriptLosesLevel(342, Plates({0, 0, 0, 1, 3, 1, 1, 2}).lines.str(), 400);
}

TEST(TableGameLevelsPlay, AWrongSumOnlyAsksForAnotherRoll) {
  ExpectScriptDoesNotWinLevel(343, Rolls(2).lines.str(), 400);
}
