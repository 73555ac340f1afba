/*
 * Runs a photographer's cycle of hiding and showing against a victim who turns while she is held
 * or switched. Turning her while he hides stops his clock, and turning her back starts a whole new
 * hidden phase; turning her while he shows wins and disables the game. The tests step frames to a
 * chosen point in the cycle, then send pointer events or call the switch handler.
 */
#include "minigames/Paparazzi/PaparazziController.h"

#include "engine/core/Debug.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Hidden for one second, showing for half a second, stepped at 60 frames a second.
class PaparazziTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    hidden = Object("Bush"), active = Object("Camera"), normal = Object("Away"), turned = Object("Smile");
    game = Object("Star")->AddComponent<PaparazziController>();
    game->paparazziHidden = hidden, game->paparazziActive = active;
    game->victimNormal = normal, game->victimActive = turned;
    game->paparazziHiddenDuration = 1, game->paparazziActiveDuration = 0.5f;
    Step();  // started: the first hidden phase begins now
  }
  // Both objects are checked, so a state in which the two are on or off together does not count as
  // showing.
  bool Showing() const { return active->activeSelf() && !hidden->activeSelf(); }
  bool Turned() const { return turned->activeSelf() && !normal->activeSelf(); }
  GameObject *hidden, *active, *normal, *turned;
  PaparazziController* game = nullptr;
};
}  // namespace

TEST_F(PaparazziTest, HeShowsAFullHiddenPhaseAfterTheStartThenHidesAgain) {
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(Turned());
  Step(59);  // 59 frames: not yet more than a second
  EXPECT_FALSE(Showing());
  Step(2);
  EXPECT_TRUE(Showing());
  // This makes 90 frames, or 1.5 seconds, the very end of the showing phase. The next two frames
  // pass it, and the steps around each change leave room for a frame of rounding.
  Step(29);
  EXPECT_TRUE(Showing());
  Step(2);
  EXPECT_FALSE(Showing());
  Step(58);
  EXPECT_FALSE(Showing());
  Step(3);
  EXPECT_TRUE(Showing()) << "the cycle goes on";
  EXPECT_FALSE(game->Complete);
}

TEST_F(PaparazziTest, HoldingWhileHeHidesFreezesHisClockAndLiftingStartsAFullHiddenPhase) {
  Step(30);
  Press(game, 0, {});
  EXPECT_TRUE(Turned());
  // Only 30 frames of the hidden phase were left at the press, so 120 would bring him out if the
  // clock still ran.
  Step(120);  // far past his appearance
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(game->Complete);
  Release(game, 0);
  EXPECT_FALSE(Turned());
  Step(58);
  EXPECT_FALSE(Showing()) << "a whole hidden phase from the lift, not the rest of the old one";
  Step(3);
  EXPECT_TRUE(Showing());
}

TEST_F(PaparazziTest, PressingWhileHeShowsWinsAtOnceAndStopsTheGame) {
  Step(62);
  ASSERT_TRUE(Showing());
  LogCapture log;
  Press(game, 0, {});
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(Turned());
  EXPECT_FALSE(game->enabled());
  Step(60);
  EXPECT_TRUE(Showing()) << "his clock stopped with the win";
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"On pointer down"}));
}

TEST_F(PaparazziTest, ASecondFingerIsIgnoredWhileTheFirstHolds) {
  Press(game, 0, {});
  Press(game, 1, {});
  Release(game, 1);
  EXPECT_TRUE(Turned()) << "the second finger's lift does not turn her back";
  Step(62);
  EXPECT_FALSE(Showing());
  // The shared event still carries the second finger's id, so the first one's is put back; leaving
  // with the holding finger counts as a lift.
  event.pointerId = 0;
  LogCapture log;
  game->OnPointerExit(event);
  EXPECT_FALSE(Turned());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"On pointer exit", "On pointer up"}));
}

TEST_F(PaparazziTest, TheSwitchButtonFlipsTheVictimAndWinsOnlyWhileHeShows) {
  LogCapture log;
  game->OnVictimSwitch();  // turned while he hides: his clock stops
  EXPECT_TRUE(Turned());
  Step(90);
  EXPECT_FALSE(Showing());
  game->OnVictimSwitch();  // back: a full hidden phase
  EXPECT_FALSE(Turned());
  Step(61);
  ASSERT_TRUE(Showing());
  game->OnVictimSwitch();
  EXPECT_TRUE(game->Complete);
  // Each line logs the state before the flip, hence False for the call that turns her.
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"On victim switch False", "On victim switch True", "On victim switch False"}));
}
