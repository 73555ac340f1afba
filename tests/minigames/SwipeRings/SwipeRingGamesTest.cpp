/*
 * Tests ring turning, first with RotateRing on a plain labelled board, then through the colour and
 * number controllers with swipes sent to four window cells. Boards are indexed column first:
 * columns 0 and 1 hold six cells and the other six hold two, so two row rings of eight cross two
 * column rings of six in a 2 x 2 window. Where a controller test needs a known position, it
 * overwrites the dealt _colors and swipes from there.
 */
#include "minigames/SwipeRings/SwipeRingGames.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
using Board = std::vector<std::vector<int>>;
using D = SwipeDirections;

/// Every cell its own label: column c, row r holds 10 c + r.
Board Labelled() {
  Board b(8);
  // Rows stay below 10, so no two labels are equal (column 1 row 5 is 15, column 7 row 1 is 71)
  // and a misplaced cell always shows.
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < (c < 2 ? 6 : 2); ++r) b[c].push_back(10 * c + r);
  return b;
}

// Takes the board by value, so the caller's start position stays intact for the comparison.
Board Turned(Board b, std::initializer_list<RingSwipe> swipes) {
  for (const RingSwipe& s : swipes) RotateRing(b, s);
  return b;
}
}  // namespace

TEST(RingBoard, TurnsComeBackAfterTheirOppositeOrAFullRing) {
  const Board start = Labelled();
  EXPECT_EQ(Turned(start, {{0, 1, D::Left}, {0, 1, D::Right}}), start);
  EXPECT_EQ(Turned(start, {{1, 0, D::Up}, {1, 0, D::Down}}), start);
  Board b = start;
  // One turn moves a ring by one cell, so a ring is back in place after as many turns as it has
  // cells.
  for (int i = 0; i < 8; ++i) RotateRing(b, {1, 0, D::Left});
  EXPECT_EQ(b, start) << "eight cells in a row ring";
  for (int i = 0; i < 6; ++i) RotateRing(b, {0, 1, D::Up});
  EXPECT_EQ(b, start) << "six cells in a column ring";
  // Values that name no single direction must leave the board as it was.
  for (D other : {D::Horizontal, D::Vertical, D::All}) EXPECT_EQ(Turned(start, {{0, 0, other}}), start);
}

TEST(RingBoard, ARowTurnMovesOnlyThatRowAndAColumnTurnOnlyThatColumn) {
  const Board start = Labelled();
  const Board left = Turned(start, {{1, 0, D::Left}});  // a swipe on the top-right cell
  // Left pulls each cell from the column to its right and wraps: column 0 now shows 10, and column
  // 7 shows 0.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(left[c][0], start[(c + 1) % 8][0]);
  for (int c = 0; c < 8; ++c) EXPECT_EQ(left[c][1], start[c][1]) << "the other row stays";
  for (int c = 0; c < 2; ++c)
    for (int r = 2; r < 6; ++r) EXPECT_EQ(left[c][r], start[c][r]) << "the hidden column cells stay";

  const Board down = Turned(start, {{0, 1, D::Down}});  // a swipe on the bottom-left cell
  // Down pulls each cell from the row above and wraps: row 0 gets label 5 from the bottom, row 1
  // gets label 0.
  for (int r = 0; r < 6; ++r) EXPECT_EQ(down[0][r], start[0][(r + 5) % 6]);
  EXPECT_EQ(down[1], start[1]);
  for (int c = 2; c < 8; ++c) EXPECT_EQ(down[c], start[c]);
}

namespace {
template <class Game>
class RingGameTest : public MiniGameFixture {
 protected:
  void Build(const std::function<void(Game*)>& author) {
    GameObject* o = Object("Rings");
    // Kept inactive until the triggers and the author's fields are set, so the controller wakes
    // with all of them in place.
    o->SetActive(false);
    game = o->AddComponent<Game>();
    // The order fixes the cell numbers used by Swipe: cell i is column i % 2, row i / 2.
    Ref<SwipeTrigger>* slots[] = {&game->topLeftSwipeTrigger, &game->topRightSwipeTrigger,
                                  &game->bottomLeftSwipeTrigger, &game->bottomRightSwipeTrigger};
    for (int i = 0; i < 4; ++i) {
      swipes[i] = Object("Cell")->AddComponent<SwipeTrigger>();
      swipes[i]->useUnComplete = true;
      *slots[i] = swipes[i];
    }
    author(game);
    o->SetActive(true);
    Step();
  }
  /// A swipe on window cell `cell` (0 top-left ... 3 bottom-right), as the trigger reports it.
  void Swipe(int cell, D direction) {
    // The direction goes in before SetComplete, because completing is what reports the swipe; the
    // other way round the game could read the previous direction.
    swipes[cell]->realSwipeDirection = direction;
    swipes[cell]->SetComplete();
  }
  Game* game = nullptr;
  SwipeTrigger* swipes[4] = {};
};

using ColorRingsTest = RingGameTest<ColorSwipeGameController>;
using NumberRingsTest = RingGameTest<NumberSwipeGameController>;

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
}  // namespace

TEST_F(ColorRingsTest, TheBoardIsFourOfEachColourAndTheWindowShowsItsCorner) {
  std::vector<Image*> images;
  Build([&](ColorSwipeGameController* g) {
    g->targetColor = kRed;
    for (int i = 0; i < 4; ++i) {
      images.push_back(Object("Window")->AddComponent<Image>());
      g->images.push_back(images.back());
    }
  });
  // The four channels in a vector give the map an ordered key for a colour.
  std::map<std::vector<float>, int> counts;
  int cells = 0;
  for (const auto& column : game->_colors)
    for (const Color& c : column) ++counts[{c.r, c.g, c.b, c.a}], ++cells;
  EXPECT_EQ(cells, 24);
  EXPECT_EQ(counts.size(), 6u);
  for (const auto& [colour, n] : counts) EXPECT_EQ(n, 4);
  EXPECT_TRUE(game->_colorList.empty());
  // Image 1 shows column 1 row 0, and image 2 shows column 0 row 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(images[i]->color, game->_colors[i % 2][i / 2]);
}

TEST_F(ColorRingsTest, FourTargetCellsInTheWindowCompleteAndLaterSwipesChangeNothing) {
  Build([](ColorSwipeGameController* g) { g->targetColor = kRed; });
  WinLevelOn(game);
  // Red in three window cells and at the bottom of column 1, out of sight above its top.
  game->_colors = {{kRed, kRed, kBlue, kBlue, kBlue, kBlue}, {kRed, kBlue, kBlue, kBlue, kBlue, kRed},
                   {kBlue, kBlue}, {kBlue, kBlue}, {kBlue, kBlue}, {kBlue, kBlue}, {kBlue, kBlue}, {kBlue, kBlue}};
  const auto start = game->_colors;
  // Up comes first because Down would win at once. It leaves column 1 blue on top with its reds in
  // the two lowest cells, so the window holds two reds, and the next Down restores the start.
  Swipe(3, D::Up);
  Swipe(3, D::Down);
  EXPECT_EQ(game->_colors, start);
  EXPECT_FALSE(game->Complete);
  Swipe(3, D::Down);  // column 1 down: its bottom cell comes in at the top
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(level->complete);
  const auto solved = game->_colors;
  // On a board still in play this would bring blue into the top-right window cell, so an unchanged
  // board proves that the swipe was ignored.
  Swipe(0, D::Left);
  EXPECT_EQ(game->_colors, solved);
}

TEST_F(NumberRingsTest, TheNumbersAreNeverDealtAlreadyAddingUpToTheTarget) {
  // Four cells of 1 to 6, with four of each number dealt, can add up to anything from 4 (all ones)
  // to 24 (all sixes). Each pass builds a fresh game, and `game` points to the newest.
  for (int target = 4; target <= 24; ++target) {
    SCOPED_TRACE(target);
    Build([&](NumberSwipeGameController* g) { g->targetColor = target; });
    EXPECT_FALSE(game->Complete);
    const int sum = game->_colors[0][0] + game->_colors[1][0] + game->_colors[0][1] + game->_colors[1][1];
    EXPECT_NE(sum, target);
    std::map<int, int> counts;
    for (const auto& column : game->_colors)
      for (int n : column) ++counts[n];
    EXPECT_EQ(counts, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}));
  }
}

TEST_F(NumberRingsTest, TheLabelsShowTheWindowAndItsSumCompletes) {
  std::vector<TextLabel*> labels;
  Build([&](NumberSwipeGameController* g) {
    g->targetColor = 20;
    for (int i = 0; i < 4; ++i) {
      labels.push_back(Object("Number")->AddComponent<TextLabel>());
      g->texts.push_back(labels.back());
    }
  });
  // The window starts as 6 6 over 5 2, which is 19, one short of the target. The left turn below
  // makes it 15, so neither position completes the game.
  game->_colors = {{6, 5, 1, 1, 1, 1}, {6, 2, 1, 1, 1, 3}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
  Swipe(2, D::Left);  // row 1 left: 5 2 1 ... becomes 2 1 ... 5; the window 6 6 2 1
  EXPECT_EQ((std::vector<std::string>{labels[0]->text, labels[1]->text, labels[2]->text, labels[3]->text}),
            (std::vector<std::string>{"6", "6", "2", "1"}));
  Swipe(2, D::Right);  // back to 6 6 5 2: 19
  EXPECT_FALSE(game->Complete);
  Swipe(3, D::Down);  // column 1 down: its hidden 3 comes in on top; 6 3 5 6: 20
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(labels[1]->text, "3");
}
