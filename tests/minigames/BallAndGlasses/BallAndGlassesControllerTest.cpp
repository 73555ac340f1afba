/*
 * Plays the reveal of a shell game and checks that the ball's place in the object tree decides the
 * outcome. The fixture wires three glasses with their hands and marks into a controller and hides
 * the ball under the second glass; a test may move the ball, then completes the reveal trigger.
 * The results are read without a further Step, because the controller answers inside the trigger's
 * event.
 */
#include "minigames/BallAndGlasses/BallAndGlassesController.h"

#include "components/switches/Switcher.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class ShellGameTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameWindow::showErrorOnScreenCenter = false;
    GameObject* table = Object("Table");
    // The table gives the shells a parent of their own, so that a ball put beside them can be told
    // from one left at the scene root.
    GameObject* o = GameObject::Create("Shells", table->transform());
    // Inactive until every reference is set, so that the controller does not wake with half-filled
    // lists.
    o->SetActive(false);
    shells = o->AddComponent<BallAndGlassesController>();
    reveal = Object("Reveal")->AddComponent<BaseTrigger>();
    shells->activateTrigger = reveal;
    // Entry i of the glasses, hands and marks belongs together. Hands and marks start hidden, so
    // that one being shown is visible to the tests.
    for (int i = 0; i < 3; ++i) {
      GameObject* glass = Object("Glass");
      glass->AddComponent<SwitcherReciver>();
      glasses.push_back(glass);
      shells->glassRecivers.push_back(glass);
      hands.push_back(Object("Hand"));
      hands.back()->SetActive(false);
      shells->hands.push_back(hands.back());
      marks.push_back(Object("Mark"));
      marks.back()->SetActive(false);
      shells->ballRecivers.push_back(marks.back());
    }
    defaultHand = Object("DefaultHand");
    shells->defaultHand = defaultHand;
    // Under the second glass, hidden, inside a cup picture of its own.
    ball = GameObject::Create("Ball", GameObject::Create("Cup", glasses[1]->transform())->transform());
    ball->SetActive(false);
    shells->ball = ball;
    o->SetActive(true);
    Step();
  }
  std::vector<bool> Active(const std::vector<GameObject*>& objects) const {
    std::vector<bool> out;
    for (GameObject* g : objects) out.push_back(g->activeSelf());
    return out;
  }
  BallAndGlassesController* shells = nullptr;
  BaseTrigger* reveal = nullptr;
  std::vector<GameObject*> glasses, hands, marks;
  GameObject* defaultHand = nullptr;
  GameObject* ball = nullptr;
};
}  // namespace

// The pocket carries no SwitcherReciver, unlike the glasses, so the ball counts as taken.
TEST_F(ShellGameTest, ABallTakenFromUnderTheGlassesWinsAtTheReveal) {
  ball->transform()->SetParent(Object("Pocket")->transform());
  reveal->SetComplete();
  EXPECT_TRUE(shells->Complete);
  EXPECT_FALSE(level->restarting);
  EXPECT_TRUE(defaultHand->activeSelf());
}

TEST_F(ShellGameTest, ABallUnderAGlassIsShownByItsHandAndTheLevelRestarts) {
  reveal->SetComplete();
  EXPECT_FALSE(shells->Complete);
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(defaultHand->activeSelf());
  EXPECT_EQ(Active(hands), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Active(marks), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_EQ(ball->transform()->parent(), shells->transform()->parent()) << "out of the glass, beside it";
}

// The stray glass has a SwitcherReciver but no index in the list: the default hand goes all the
// same, while the other hands, the ball and the restart need the index.
TEST_F(ShellGameTest, AGlassThatIsNotListedOnlyHidesTheDefaultHand) {
  GameObject* stray = Object("Stray");
  stray->AddComponent<SwitcherReciver>();
  ball->transform()->SetParent(stray->transform());
  reveal->SetComplete();
  EXPECT_FALSE(defaultHand->activeSelf());
  EXPECT_EQ(Active(hands), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_FALSE(level->restarting);
}

TEST_F(ShellGameTest, ARevealAfterTheLevelEndedDoesNothing) {
  level->complete = true;
  // Invoked directly, so the listener runs whatever state the trigger is in and has to check the
  // level itself.
  reveal->onComplete.Invoke();
  EXPECT_TRUE(defaultHand->activeSelf());
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_EQ(ball->transform()->parent()->parent(), glasses[1]->transform());
}
