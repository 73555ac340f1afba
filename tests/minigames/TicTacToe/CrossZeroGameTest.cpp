#include <algorithm>
#include <vector>

#include "engine/render/Image.h"
#include "minigames/TicTacToe/CrossGame.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr int E = CrossZeroGameController::kEmpty;

class CrossZeroGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<CrossZeroGameController>();
    for (int i = 0; i < 9; ++i) {
      cells.push_back(MakeTap("Cell" + std::to_string(i)));
      cells.back()->transform()->SetPosition({(i % 3) * 2.f, -(i / 3) * 2.f, 0});
      game->fieldTaps.push_back(cells.back());
    }
    GameObject* cross = Object("Cross");
    cross->transform()->SetLocalScale({3, 3, 3});
    cross->SetActive(false);
    GameObject* nought = Object("Nought");
    nought->SetActive(false);
    game->markers = {cross, nought};
    GameObject* line = Object("Line");
    lineImage = line->AddComponent<Image>();
    line->SetActive(false);
    game->line = line;
    game->enemyLineColor = Color{1, 0, 0, 1};
    Step();
  }
  /// A game in progress: the cells' states, whose move it is, and the marks made so far.
  void Position(const std::vector<int>& states, int index) {
    game->_states = states;
    game->_index = index;
    game->_turnCount = static_cast<int>(std::count_if(states.begin(), states.end(), [](int s) { return s != E; }));
  }
  int Marks(int who) const { return static_cast<int>(std::count(game->_states.begin(), game->_states.end(), who)); }

  CrossZeroGameController* game = nullptr;
  std::vector<Tap*> cells;
  Image* lineImage = nullptr;
};
}  // namespace

TEST_F(CrossZeroGameTest, APlayerMarkIsAnsweredAtOnceByTheComputer) {
  cells[4]->transform()->SetLocalScale({2, 2, 2});
  cells[4]->SetComplete();
  EXPECT_EQ(game->_states[4], 0);
  EXPECT_EQ(Marks(0), 1);
  EXPECT_EQ(Marks(1), 1);
  EXPECT_EQ(game->_turnCount, 2);
  EXPECT_EQ(game->_index, 0);
  // The mark is a copy of the player's marker in the cell, shown, and the cell takes no more taps.
  Transform* mark = cells[4]->transform()->GetChild(0);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->gameObject()->name, "Cross(Clone)");
  EXPECT_TRUE(mark->gameObject()->activeSelf());
  EXPECT_EQ(mark->localPosition(), Vector3{});
  EXPECT_EQ(mark->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_FALSE(cells[4]->enabled());
  for (int i = 0; i < 9; ++i) {
    if (game->_states[i] == 1) {
      EXPECT_FALSE(cells[i]->enabled());
    }
  }
  EXPECT_FALSE(game->Complete);
  EXPECT_FALSE(level->restarting);
}

TEST_F(CrossZeroGameTest, TheComputerTakesTheOnlyFreeCellWhateverItDraws) {
  // X O X / X O O / O X _ : no line anywhere.
  const std::vector<int> board{0, 1, 0, 0, 1, 1, 1, 0, E};
  for (int seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    URandom::Init(seed);
    Position(board, 1);
    game->SetAI();
    EXPECT_EQ(game->_states[8], 1);
    EXPECT_EQ(game->_turnCount, 9);
  }
}

// The board is full after the player's fifth mark; when that mark makes a line the game is won,
// not lost.
TEST_F(CrossZeroGameTest, AFullBoardWonByTheLastMarkIsAWin) {
  // X O X / O X O / O X _ : the last cross makes the diagonal 0-4-8.
  Position({0, 1, 0, 1, 0, 1, 1, 0, E}, 0);
  cells[8]->SetComplete();
  EXPECT_EQ(game->_turnCount, 9);
  EXPECT_TRUE(game->Complete);
  EXPECT_FALSE(level->restarting);
  EXPECT_EQ(controller->errorCount, 0);
  EXPECT_EQ(game->_firstIdx, 0);
  EXPECT_EQ(game->_lastIdx, 8);
}

TEST_F(CrossZeroGameTest, AFullBoardWithoutALineRestartsTheLevel) {
  // X O X / X O O / O X _ : the last cross makes nothing.
  Position({0, 1, 0, 0, 1, 1, 1, 0, E}, 0);
  cells[8]->SetComplete();
  EXPECT_FALSE(game->Complete);
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(game->line->activeSelf());
}

TEST_F(CrossZeroGameTest, OfTwoLinesMadeAtOnceTheFirstInTestOrderIsDrawn) {
  // _ X X / X O O / X O O : the cross in the corner makes row 0 and column 0; row 0 comes first.
  Position({E, 0, 0, 0, 1, 1, 0, 1, 1}, 0);
  cells[0]->SetComplete();
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(game->_firstIdx, 0);
  EXPECT_EQ(game->_lastIdx, 2);
  Transform* line = game->line->transform();
  EXPECT_TRUE(game->line->activeSelf());
  EXPECT_EQ(line->position(), (Vector3{2, 0, 0}));
  EXPECT_NEAR(line->eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(lineImage->color, Color::white());
}

TEST_F(CrossZeroGameTest, TheComputersLineIsDrawnInItsColourAndRestartsTheLevel) {
  // X X O / X X O / O O _ : the computer takes the last cell, making row 2 and column 2.
  Position({0, 0, 1, 0, 0, 1, 1, 1, E}, 1);
  game->SetAI();
  EXPECT_FALSE(game->Complete);
  EXPECT_TRUE(level->restarting);
  EXPECT_EQ(game->_firstIdx, 6);
  EXPECT_EQ(game->_lastIdx, 8);
  EXPECT_EQ(lineImage->color, (Color{1, 0, 0, 1}));
}

TEST_F(CrossZeroGameTest, AColumnLineStandsUpright) {
  // X O _ / X O _ / _ _ _ : the cross at the bottom left makes column 0.
  Position({0, 1, E, 0, 1, E, E, E, E}, 0);
  cells[6]->SetComplete();
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(game->_firstIdx, 0);
  EXPECT_EQ(game->_lastIdx, 6);
  EXPECT_NEAR(Mathf::Repeat(game->line->transform()->eulerAngles().z, 360), 270, 1e-3);
}
