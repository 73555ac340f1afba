#include "minigames/BallonGame/BallonGameController.h"

#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Three balloons at y = 0 with their goals 3 units up (radius 0.5); the player's rises 1 unit a
// second, the others 2, stepped at 60 frames a second.
class BallonGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Race")->AddComponent<BallonGameController>();
    game->mineSpeed = 1, game->otherSpeed = 2;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Ballon" + std::to_string(i);
      const float x = 2.0f * i;
      button[i] = Object((name + "Button").c_str());
      knot[i] = Object((name + "Knot").c_str());
      ballon[i] = Object(name.c_str(), {x, 0, 0});
      taps[i] = ballon[i]->AddComponent<Tap>();
      taps[i]->useUnTap = true;
      goal[i] = Object((name + "Goal").c_str(), {x, 3, 0})->AddComponent<Reciver>();
      goal[i]->target = ballon[i], goal[i]->radius = 0.5f;
      game->buttons.push_back(button[i]);
      game->knots.push_back(knot[i]);
      game->ballons.push_back(ballon[i]->transform());
      game->taps.push_back(taps[i]);
      game->ballonRecivers.push_back(goal[i]);
    }
    WinLevelOn(game);
    Step();  // started: listening to the goals
  }
  float Height(int i) const { return ballon[i]->transform()->localPosition().y; }

  BallonGameController* game = nullptr;
  GameObject *button[3] = {}, *knot[3] = {}, *ballon[3] = {};
  Tap* taps[3] = {};
  Reciver* goal[3] = {};
};
}  // namespace

TEST_F(BallonGameTest, NothingRisesBeforeAPickAndAGoalReachedThenRestartsTheLevel) {
  Step(60);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Height(i), 0);
  EXPECT_EQ(game->_mineIndex, -1);
  ballon[0]->transform()->SetPosition({0, 3, 0});  // carried there by something else
  Step();
  EXPECT_TRUE(goal[0]->Complete);
  EXPECT_TRUE(level->restarting) << "no balloon is the player's yet";
}

TEST_F(BallonGameTest, APickHidesTheButtonsAndKnotsAndTheRivalsRiseTwiceAsFast) {
  game->OnButtonStartClicked(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(button[i]->activeSelf());
    EXPECT_FALSE(knot[i]->activeSelf());
  }
  Step(30);
  EXPECT_NEAR(Height(0), 1, 1e-3f);
  EXPECT_NEAR(Height(1), 0.5f, 1e-3f);
  EXPECT_NEAR(Height(2), 1, 1e-3f);
  Step(47);  // the rivals come within the goals' reach 2.5 units up
  EXPECT_TRUE(goal[0]->Complete);
  EXPECT_TRUE(level->restarting);
  const float at = Height(1);
  Step(10);
  EXPECT_EQ(Height(1), at) << "nothing rises while the level restarts";
}

TEST_F(BallonGameTest, HeldRivalsStopAndRiseAgainWhenLetGoWhileThePlayersBalloonWins) {
  game->OnButtonStartClicked(2);
  taps[0]->SetComplete();
  taps[1]->SetComplete();
  Step(60);
  EXPECT_EQ(Height(0), 0);
  EXPECT_NEAR(Height(2), 1, 1e-3f);
  taps[1]->Reset();
  Step(30);
  EXPECT_NEAR(Height(1), 1, 1e-3f) << "let go, it rises from where it was held";
  taps[1]->SetComplete();
  Step(62);  // the player's balloon comes within reach 2.5 units up
  EXPECT_TRUE(game->Complete);
  EXPECT_FALSE(level->restarting);
  const float at = Height(2);
  Step(10);
  EXPECT_EQ(Height(2), at) << "nothing rises once the race is won";
}

// Goals complete at the same time are judged in array order, and the first decision stands.
TEST_F(BallonGameTest, GoalsCompleteTogetherAreJudgedInArrayOrder) {
  struct Case {
    int mine;
    bool wins;
  };
  for (const Case c : {Case{0, true}, Case{1, false}}) {
    SCOPED_TRACE(c.mine);
    level->complete = level->restarting = false;
    GameWindow::showErrorOnScreenCenter = false;
    game->Reset();
    for (Reciver* g : goal) g->Reset();
    game->OnButtonStartClicked(c.mine);
    goal[0]->Complete = goal[1]->Complete = true;  // both arrived in one frame
    game->OnExlose();
    EXPECT_EQ(game->Complete, c.wins);
    EXPECT_EQ(level->restarting, !c.wins);
  }
}
