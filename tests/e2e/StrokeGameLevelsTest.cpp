#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tests/support/LevelScript.h"

namespace {
using Point = std::pair<double, double>;

// One finger down on the first point, sliding through the others about 20 units a frame, lifted
// three frames after the last (or left down with lift false).
Script& Polyline(Script& s, int& frame, const std::vector<Point>& points, bool lift = true) {
  s.Touch(frame, "down", 0, points[0].first, points[0].second);
  for (size_t i = 1; i < points.size(); ++i) {
    const auto [fx, fy] = points[i - 1];
    const auto [tx, ty] = points[i];
    const int steps = std::max(1, static_cast<int>(std::hypot(tx - fx, ty - fy) / 20));
    for (int k = 1; k <= steps; ++k)
      s.Touch(++frame, "move", 0, fx + (tx - fx) * k / steps, fy + (ty - fy) * k / steps);
  }
  if (lift) s.Up(frame += 3);
  return s;
}

// The house of dots, in canvas units.
const Point kBottomLeft{-300, -650}, kBottomRight{300, -650}, kTopLeft{-300, -50}, kTopRight{300, -50}, kRoof{0, 320};
// The tiles of the path level: two rows of three; the crate lies on the middle of the top row.
constexpr double kTileX = 240, kTopRow = -20, kBottomRow = -260;
// The scratch card and the answers under it.
constexpr double kCardY = 120, kAnswerY = -480, kCatX = -300, kRabbitX = 0;
// The square grid of dots: row 0 at the top, column 0 on the left.
Point GridDot(int row, int column) { return {(column - 1) * 300.0, 200 - row * 300.0}; }

std::string Stroke(const std::vector<Point>& points) {
  Script s;
  int frame = 60;
  Polyline(s, frame, points);
  return s.lines.str();
}

// With moveCrate, the crate is first dragged off the tile it hides; that stroke is cleared when
// the finger lifts.
std::string SnakeThroughTheTiles(bool moveCrate) {
  Script s;
  int frame = 60;
  if (moveCrate) s.Drag(frame, 0, kTopRow, 0, -650), frame = 120;
  Polyline(s, frame,
           {{-kTileX, kTopRow},
            {0, kTopRow},
            {kTileX, kTopRow},
            {kTileX, kBottomRow},
            {0, kBottomRow},
            {-kTileX, kBottomRow}});
  return s.lines.str();
}

Script Scratch() {
  Script s;
  int frame = 60;
  Polyline(s, frame,
           {{-280, kCardY + 200},
            {280, kCardY + 200},
            {280, kCardY},
            {-280, kCardY},
            {-280, kCardY - 200},
            {280, kCardY - 200}});
  return s;
}

const LevelCase kLevels[] = {
    {360,
     Stroke({kBottomLeft, kTopLeft, kTopRight, kBottomLeft, kBottomRight, kTopRight, kRoof, kTopLeft, kBottomRight})},
    // The top left of the four small squares, closed on the dot it began on.
    {361, Stroke({GridDot(0, 0), GridDot(0, 1), GridDot(1, 1), GridDot(1, 0), GridDot(0, 0)})},
    {365, SnakeThroughTheTiles(true)},
    {370, Scratch().Tap(300, kRabbitX, kAnswerY).lines.str()},
};

class StrokeGameLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(StrokeGameLevelsTest, TheScriptedSolutionWinsTheLevel) {
  const LevelCase& c = GetParam();
  HeadlessGame game({c.level});
  ExpectScriptWinsLevel(game, c.level, c.solution);
  ExpectWinWithMistakes(game, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, StrokeGameLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

namespace {
// The level fails and is loaded again, and nothing is recorded as won.
void ExpectRestart(int level, const std::string& moves) {
  HeadlessGame game({level});
  ExpectScriptLosesLevel(game, level, moves, 320);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0" + std::to_string(level), log.find("Level OnRestart")), std::string::npos);
}
}  // namespace

TEST(StrokeGameLossTest, LiftingTheFingerEarlyRestartsTheHouse) {
  ExpectRestart(360, Stroke({kBottomLeft, kTopLeft, kTopRight}));
}

// Four segments that cross are no square: the stroke cannot complete, and lifting it loses.
TEST(StrokeGameLossTest, ACrossedFigureIsNoSquare) {
  ExpectRestart(361, Stroke({GridDot(0, 0), GridDot(0, 1), GridDot(1, 0), GridDot(1, 1), GridDot(0, 0)}));
}

// Drawn straight through the crate, the tiles are never all coloured without the crate too.
TEST(StrokeGameLossTest, ThePathThroughTheCrateDoesNotWin) {
  ExpectScriptDoesNotWinLevel(365, SnakeThroughTheTiles(false));
}

// A wrong animal is a mistake; the right one still wins.
TEST(StrokeGameLossTest, AWrongAnimalIsAMistake) {
  HeadlessGame game({370});
  ExpectScriptWinsLevel(game, 370, Scratch().Tap(300, kCatX, kAnswerY).Tap(340, kRabbitX, kAnswerY).lines.str());
  ExpectWinWithMistakes(game, 1);
}
