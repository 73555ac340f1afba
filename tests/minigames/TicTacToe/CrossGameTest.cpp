/*
 * Tests a four-cell noughts and crosses ending in which the player must complete a line through
 * cell 3, with cell 0 or cell 2. Marks go in by completing the area triggers; the controller then
 * shows the player's crosses and, after a short wait, either a winning line or the opponent's
 * reply with its own line. A wrong move clears the board for another try in the normal mode and
 * restarts the level in strict mode. The fixture's markers and lines are told apart by index, so
 * the expected vectors follow the order in which they are added.
 */
#include "minigames/TicTacToe/CrossGame.h"

#include <vector>

#include "tests/minigames/MiniGameFixture.h"

namespace {
std::vector<bool> Shown(const std::vector<Ref<GameObject>>& objects) {
  std::vector<bool> shown;
  for (const Ref<GameObject>& o : objects) shown.push_back(o->activeSelf());
  return shown;
}

class CrossGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<CrossGameController>();
    for (int i = 0; i < 4; ++i) {
      Tap* area = MakeTap("Area" + std::to_string(i));
      areas.push_back(area);
      game->activeAreas.push_back(area);
      game->playerMarkers.push_back(Object("Cross"));
      game->opponentMarkers.push_back(Object("Nought"));
    }
    for (int i = 0; i < 2; ++i) {
      game->playerWinLines.push_back(Object("WinLine"));
      game->opponentWinLines.push_back(Object("LoseLine"));
    }
    // The markers and lines are created visible, and the controller has hidden them by the end of
    // this first frame.
    Step();
  }
  // Completes the cells in the given order within one frame, so they belong to the same move.
  void Mark(std::initializer_list<int> cells) {
    for (int c : cells) areas[c]->SetComplete();
  }
  CrossGameController* game = nullptr;
  std::vector<Tap*> areas;
};
}  // namespace

TEST_F(CrossGameTest, EverythingIsHiddenUntilTheFirstMark) {
  EXPECT_TRUE(game->_canMakeTurn);
  for (const auto* group : {&game->playerMarkers, &game->opponentMarkers, &game->playerWinLines, &game->opponentWinLines})
    EXPECT_EQ(Shown(*group), std::vector<bool>(group->size(), false));
}

struct VerdictCase {
  // Must not be empty: the first mark starts the wait, and the rest follow a few frames later.
  std::vector<int> marks;
  bool wins;
  std::vector<bool> winLines, opponentMarks, loseLines;
};
class CrossGameVerdictTest : public CrossGameTest, public testing::WithParamInterface<VerdictCase> {};

// The verdict comes 0.1 s after the first mark, so marks made together count as one move.
TEST_P(CrossGameVerdictTest, IsTheWinningLineOrTheOpponentsReply) {
  const VerdictCase& c = GetParam();
  // At 60 frames a second the wait of 0.1 s is six frames. The other marks arrive after three,
  // still inside it, and the five frames after them carry the test past the verdict.
  areas[c.marks[0]]->SetComplete();
  Step(3);
  for (size_t i = 1; i < c.marks.size(); ++i) areas[c.marks[i]]->SetComplete();
  std::vector<bool> marks(4, false);
  for (int m : c.marks) marks[m] = true;
  EXPECT_EQ(Shown(game->playerMarkers), marks);
  EXPECT_FALSE(game->Complete);
  Step(5);
  EXPECT_EQ(game->Complete, c.wins);
  EXPECT_EQ(Shown(game->playerWinLines), c.winLines);
  EXPECT_EQ(Shown(game->opponentMarkers), c.opponentMarks);
  EXPECT_EQ(Shown(game->opponentWinLines), c.loseLines);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, CrossGameVerdictTest,
    testing::Values(VerdictCase{{3, 0}, true, {true, false}, {false, false, false, false}, {false, false}},
                    VerdictCase{{2, 3}, true, {false, true}, {false, false, false, false}, {false, false}},
                    VerdictCase{{0, 2}, false, {false, false}, {false, false, false, true}, {true, false}},
                    VerdictCase{{1}, false, {false, false}, {false, false, true, false}, {false, true}},
                    VerdictCase{{3}, false, {false, false}, {false, false, true, false}, {false, true}}));

TEST_F(CrossGameTest, AWrongMoveIsShownForASecondThenTheBoardClearsForAnotherTry) {
  Mark({1});
  Step(7);
  ASSERT_TRUE(game->opponentMarkers[2]->activeSelf());
  EXPECT_FALSE(game->_canMakeTurn);

  // A mark while the reply is shown is ignored.
  Mark({3});
  EXPECT_FALSE(game->playerMarkers[3]->activeSelf());
  // The reply appears about six frames after the mark and stays for sixty. This stops at frame 62,
  // with the reply still up, and the next six frames pass its end near frame 66.
  Step(55);
  EXPECT_TRUE(game->opponentMarkers[2]->activeSelf());
  Step(6);
  EXPECT_FALSE(game->opponentMarkers[2]->activeSelf());
  EXPECT_FALSE(game->opponentWinLines[1]->activeSelf());
  for (Tap* area : areas) EXPECT_FALSE(area->Complete);
  EXPECT_EQ(Shown(game->playerMarkers), std::vector<bool>(4, false));
  EXPECT_TRUE(game->_canMakeTurn);
  EXPECT_FALSE(game->_waiting);
  EXPECT_FALSE(level->restarting);

  // A win on the second try shows that the clearing left nothing behind that blocks or spoils a
  // new move.
  Mark({3, 0});
  Step(7);
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(game->playerWinLines[0]->activeSelf());
}

class CrossGameStrictTest : public CrossGameTest, public testing::WithParamInterface<std::pair<int, int>> {};

// Strict mode, on areas that are not taps themselves: the move is judged at the first frame
// that sees its second mark, and a wrong one restarts the level.
TEST_P(CrossGameStrictTest, JudgesTheMoveOnceMadeAndRestartsOnAWrongOne) {
  const auto [first, second] = GetParam();
  const bool wins = first == 3 && (second == 0 || second == 2);
  game->waitForTwoActives = true;
  std::vector<BaseTrigger*> cells;
  // The areas are swapped after the controller's first frame, so the test connects OnTap to the
  // new cells itself.
  game->activeAreas.clear();
  for (int i = 0; i < 4; ++i) {
    cells.push_back(Object("Cell")->AddComponent<BaseTrigger>());
    game->activeAreas.push_back(cells.back());
    cells.back()->onComplete.Add(game, &CrossGameController::OnTap);
  }
  cells[first]->SetComplete();
  // Twenty frames are well past the 0.1 s after which the normal mode would judge a single mark;
  // strict mode must still be waiting for the second.
  Step(20);
  EXPECT_FALSE(game->Complete);
  EXPECT_FALSE(level->restarting);
  cells[second]->SetComplete();
  Step();
  EXPECT_EQ(game->Complete, wins);
  EXPECT_EQ(level->restarting, !wins);
}

INSTANTIATE_TEST_SUITE_P(Moves, CrossGameStrictTest, testing::Values(std::pair{3, 2}, std::pair{0, 1}));
