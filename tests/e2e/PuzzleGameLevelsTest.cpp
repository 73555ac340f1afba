#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/LevelScript.h"

namespace {
// Where the levels' pieces sit, in canvas units from the screen centre.
constexpr double kCell = 250, kBoardY = -60;
constexpr double CellX(int i) { return (i % 3 - 1) * kCell; }
constexpr double CellY(int i) { return kBoardY - (i / 3 - 1) * kCell; }
constexpr double kPauseX = 360, kPanelY = -720;
constexpr double BulbX(int i) { return (i - 1.5) * 230; }
constexpr double kBulbY = 210, kSwitchY = -300;
// The letter tiles of the word level, left to right: which letter of the word each types.
constexpr int kTiles[] = {2, 4, 1, 3, 0};
double TileX(int letter) {
  for (int place = 0; place < 5; ++place)
    if (kTiles[place] == letter) return (place - 2) * 190;
  return 0;
}
constexpr double kTileY = -330, kRedX = -240, kGreenX = 240, kSquareY = -60;
constexpr double TubeX(int i) { return (i - 1) * 330; }
constexpr double kTubeY = -200;

Script Cells(const std::vector<int>& cells, int frame = 60) {
  Script s;
  for (int c : cells) s.Tap(frame, CellX(c), CellY(c)), frame += 30;
  return s;
}

struct PuzzleLevelCase {
  int level;
  std::string solution;
  int mistakes;
};
std::ostream& operator<<(std::ostream& out, const PuzzleLevelCase& c) { return out << "Level" << c.level; }

std::string WordTaps() {
  Script s;
  int frame = 60;
  for (int letter : kTiles) s.Tap(frame, TileX(letter), kTileY), frame += 8;  // Z A I Z P: a mistake
  for (int letter = 0; letter < 5; ++letter) s.Tap(frame, TileX(letter), kTileY), frame += 8;
  return s.lines.str();
}

std::string SquareTaps(int reds, int greens) {
  Script s;
  int frame = 60;
  for (int i = 0; i < reds; ++i) s.Tap(frame, kRedX, kSquareY), frame += 8;
  for (int i = 0; i < greens; ++i) s.Tap(frame, kGreenX, kSquareY), frame += 8;
  return s.lines.str();
}

const PuzzleLevelCase kLevels[] = {
    // A cross in the centre alone is answered by the opponent's line; two crosses at once win.
    {300,
     Cells({4})
         .Touch(170, "down", 0, CellX(1), CellY(1))
         .Touch(170, "down", 1, CellX(4), CellY(4))
         .Up(174, 0)
         .Up(174, 1)
         .lines.str(),
     0},
    // Under seed 1 the computer answers the centre on the right and the top left at the bottom.
    {301, Cells({4, 0, 8}).lines.str(), 0},
    // Under seed 1 the light reaches the star lamp at frame 100, for 13 frames.
    {302, Script().Tap(104, kPauseX, kPanelY).lines.str(), 0},
    // Switch 3 darkens bulbs 1, 3 and 4; bulb 2 is unscrewed.
    {303, Script().Tap(60, BulbX(2), kSwitchY).Drag(90, BulbX(1), kBulbY, BulbX(1), -40).lines.str(), 0},
    {304, WordTaps(), 1},
    // Seven red taps show 8 (7 is skipped), then two green.
    {305, SquareTaps(7, 2), 0},
    // Three fingers hold the three tubes.
    {306,
     Script()
         .Touch(60, "down", 0, TubeX(0), kTubeY)
         .Touch(66, "down", 1, TubeX(1), kTubeY)
         .Touch(72, "down", 2, TubeX(2), kTubeY)
         .Up(110, 0)
         .Up(110, 1)
         .Up(110, 2)
         .lines.str(),
     0},
};

class PuzzleGameLevelsTest : public testing::TestWithParam<PuzzleLevelCase> {};
}  // namespace

// Each level alone in the play order, won by its scripted input; the mistakes on the way are
// reported with the win.
TEST_P(PuzzleGameLevelsTest, TheScriptedSolutionWinsTheLevel) {
  const PuzzleLevelCase& c = GetParam();
  HeadlessGame game({c.level});
  ExpectScriptWinsLevel(game, c.level, c.solution);
  for (const auto& line : Lines(game.data() / "analytics" / "YandexMetricaProvider.jsonl"))
    if (line.value("event", "") == "level_finish" && line["params"]["result"] == "win") {
      EXPECT_EQ(line["params"]["mistakes"], c.mistakes);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PuzzleGameLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Green before red restarts the square level; the reload is played again from zero.
TEST(PuzzleGameLossTest, AGreenTapFirstRestartsTheSquareLevel) {
  HeadlessGame game({305});
  ExpectScriptLosesLevel(game, 305, Script().Tap(60, kGreenX, kSquareY).lines.str(), 200);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0305", log.find("Level OnRestart")), std::string::npos);
  EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time'"),
            (std::vector<std::string>{"0"}));
}
