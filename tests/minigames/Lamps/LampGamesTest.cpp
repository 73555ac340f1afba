/*
 * Covers two lamp puzzles: a light that runs around four lamps until it is paused on the right
 * one, and a room whose bulbs have to be darkened with switches and by unscrewing. Both fixtures
 * drive the games by completing or resetting their buttons, switches and sockets, and the games
 * react at once, without a frame in between. Frames matter only to the running light, where the
 * tests sample which lamp is lit and compare the length of each run with that lamp's delay.
 */
#include "minigames/Lamps/LampGames.h"

#include <utility>
#include <vector>

#include "components/controls/ButtonWaiters.h"
#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// The four delays differ, 15, 30, 45 and 60 frames, so the length of a run tells whose delay was
// used.
class LampGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<LampGameController>();
    start = Object("Start")->AddComponent<StartButtonWaiter>();
    pause = Object("Pause")->AddComponent<PauseButtonWaiter>();
    game->startButtonWaiter = start, game->pauseButtonWaiter = pause;
    for (int i = 0; i < 4; ++i) game->lamps.push_back(Object("Lamp"));
    game->delays = {0.25f, 0.5f, 0.75f, 1.0f};
    WinLevelOn(game);
  }
  /// Starts the light on `first` with lamp `correct` to stop on.
  void Begin(int correct) {
    // Set before the first frame, in which the controller picks its starting lamp. With -1 no lamp
    // matches, so every pause is a wrong one.
    game->correctIndex = correct;
    Step();
    first = game->_currentIndex;
  }
  // Gives -1 when all lamps are dark, and fails the test if more than one is lit.
  int Lit() const {
    int lit = -1;
    for (size_t i = 0; i < game->lamps.size(); ++i)
      if (game->lamps[i]->activeSelf()) {
        EXPECT_EQ(lit, -1) << "two lamps lit";
        lit = static_cast<int>(i);
      }
    return lit;
  }
  /// The lamps lit over `frames` frames, as (lamp, frames lit) runs.
  std::vector<std::pair<int, int>> Runs(int frames) {
    // Samples before each step, so the lamp lit at the time of the call counts as the first frame.
    // The last run is usually cut short by the end of the window.
    std::vector<std::pair<int, int>> runs;
    for (int f = 0; f < frames; ++f) {
      if (runs.empty() || runs.back().first != Lit()) runs.push_back({Lit(), 0});
      ++runs.back().second;
      Step();
    }
    return runs;
  }
  // Adding a half rounds to the nearest frame where a plain cast would cut: 0.25 s gives 15.5 and
  // so 15.
  int Frames(int lamp) const { return static_cast<int>(game->delays[lamp] * 60 + 0.5f); }

  LampGameController* game = nullptr;
  StartButtonWaiter* start = nullptr;
  PauseButtonWaiter* pause = nullptr;
  int first = -1;
};
}  // namespace

TEST_F(LampGameTest, TheLightStartsOnARandomLampAndStepsAfterEachLampsOwnDelay) {
  Begin(-1);
  ASSERT_GE(first, 0);
  EXPECT_EQ(Lit(), first);
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_FALSE(start->gameObject()->activeSelf());
  // One full round takes 2.5 s, or 150 frames, so 200 show every lamp whichever comes first.
  const std::vector<std::pair<int, int>> runs = Runs(200);
  ASSERT_GE(runs.size(), 4u);
  // Leaves out the last run, which the window cuts off.
  for (size_t k = 0; k + 1 < runs.size(); ++k) {
    const int lamp = (first + static_cast<int>(k)) % 4;
    EXPECT_EQ(runs[k].first, lamp);
    EXPECT_NEAR(runs[k].second, Frames(lamp), 1) << k;
  }
}

TEST_F(LampGameTest, PausingOnTheCorrectLampCompletesEvenAsItsDelayRunsOut) {
  URandom::Init(3);
  Begin(0);
  // The starting lamp is known only after Begin(), so the right answer is moved onto it here.
  game->correctIndex = first;
  // Together with the frame in Begin() this uses up the lamp's whole delay, so the pause falls on
  // the very edge of the next step.
  Step(Frames(first) - 1);
  ASSERT_EQ(Lit(), first);
  pause->SetComplete();
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(Lit(), first);
  EXPECT_TRUE(start->gameObject()->activeSelf());
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  // The light stays on it for good, and the start button does nothing any more.
  start->SetComplete();
  EXPECT_FALSE(game->_activeLevel);
  // Longer than a full round, so a light still running would have moved on.
  Step(200);
  EXPECT_EQ(Lit(), first);
}

TEST_F(LampGameTest, AWrongPauseJumpsToARandomLampSeenOnceTheLightRunsAgain) {
  Begin(-1);
  Step(3);
  pause->SetComplete();
  EXPECT_FALSE(game->Complete);
  // The pause changes the index at once while the old lamp stays lit; the two agree again only
  // when the light next steps.
  const int jumped = game->_currentIndex;
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_TRUE(start->gameObject()->activeSelf());
  EXPECT_FALSE(start->Complete);
  // Still the lamp that was lit, past its delay, while paused.
  Step(Frames(first) + 30);
  EXPECT_EQ(Lit(), first);
  start->SetComplete();
  EXPECT_TRUE(game->_activeLevel);
  EXPECT_FALSE(pause->Complete);
  EXPECT_TRUE(pause->gameObject()->activeSelf());
  Step();
  // The delay ran out during the pause, so the first running frame steps on from the new index. A
  // jump to 3 lights lamp 0, and lamp 3 itself is skipped.
  EXPECT_EQ(Lit(), (jumped + 1) % 4);
}

TEST_F(LampGameTest, AfterAShortPauseTheLightStepsOnWhenTheLitLampsDelayEnds) {
  Begin(-1);
  Step(2);
  pause->SetComplete();
  const int jumped = game->_currentIndex;
  Step(3);
  start->SetComplete();
  // Five frames of the delay have gone; the rest still holds the lamp.
  const std::vector<std::pair<int, int>> runs = Runs(Frames(first) + 5);
  // The first lamp keeps its delay less five frames, which leaves ten for the next one. That is
  // below the shortest delay of 15, so no third run can begin.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, first);
  EXPECT_NEAR(runs[0].second, Frames(first) - 5, 1);
  EXPECT_EQ(runs[1].first, (jumped + 1) % 4);
}

namespace {
class LightsOutTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<LampGameController1>();
    for (int i = 0; i < 4; ++i) {
      Tap* s = MakeTap("Switch");
      s->switcher = true;
      switches.push_back(s);
      game->switchers.push_back(s);
      sockets.push_back(Object("Socket")->AddComponent<UnReciver>());
      sockets.back()->SetEnabled(false);  // driven by hand here
      game->unRecivers.push_back(sockets.back());
      game->splashes.push_back(Object("Glow"));
    }
    Step();
  }
  // Works as a toggle: a switch that is on is reset, one that is off is completed.
  void Press(int i) {
    if (switches[i]->Complete)
      switches[i]->Reset();
    else
      switches[i]->SetComplete();
  }
  std::vector<bool> Glows() const {
    std::vector<bool> on;
    for (const Ref<GameObject>& g : game->splashes) on.push_back(g->activeSelf());
    return on;
  }
  LampGameController1* game = nullptr;
  std::vector<Tap*> switches;
  std::vector<UnReciver*> sockets;
};
}  // namespace

// Presses in a Gray-code order visit every combination of switches 0 to 2 (pressing one twice
// undoes it), with switch 3 pressed between: some bulb is always left burning.
TEST_F(LightsOutTest, NoCombinationOfSwitchesDarkensEveryBulb) {
  // Row k is the state after press k, starting from all four on. Switch 0 flips bulb 0, switch 1
  // flips bulbs 1 and 2, and switch 2 flips bulbs 0, 2 and 3. So {true, false, false, true}
  // becomes {false, false, true, false} when switch 2 is pressed.
  const std::vector<std::vector<bool>> expected{
      {false, true, true, true},  {false, false, false, true}, {true, false, false, true},  {false, false, true, false},
      {true, false, true, false}, {true, true, false, false},  {false, true, false, false},
  };
  // Seven presses reach the seven combinations other than all off, which is the starting state
  // with every bulb lit.
  const int presses[] = {0, 1, 0, 2, 0, 1, 0};
  for (size_t k = 0; k < std::size(presses); ++k) {
    SCOPED_TRACE(k);
    Press(presses[k]);
    EXPECT_EQ(Glows(), expected[k]);
    // Switch 3 is turned on and off in turn and must change no bulb either way.
    Press(3);
    EXPECT_EQ(Glows(), expected[k]);
    EXPECT_FALSE(game->Complete);
  }
}

TEST_F(LightsOutTest, UnscrewingTheBulbsStillOnDarkensTheRoom) {
  // Puts out bulb 0 alone; the other three have to be unscrewed.
  Press(0);
  sockets[1]->SetComplete();
  sockets[2]->SetComplete();
  EXPECT_EQ(Glows(), (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(game->Complete);
  // Screwed back in, a bulb burns again.
  sockets[2]->Reset();
  EXPECT_EQ(Glows(), (std::vector<bool>{false, false, true, true}));
  sockets[2]->SetComplete();
  sockets[3]->SetComplete();
  EXPECT_TRUE(game->Complete);
}

TEST_F(LightsOutTest, TheSwitchOfAnUnscrewedBulbDoesNothingAtAll) {
  sockets[2]->SetComplete();
  Press(2);
  // The switch state is kept apart from what glows. Switch 2 would flip bulbs 0, 2 and 3, yet the
  // stored states stay on, and bulb 2 is dark only because it is unscrewed.
  EXPECT_EQ(game->_splashes, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(Glows(), (std::vector<bool>{true, true, false, true}));
  sockets[2]->Reset();
  EXPECT_EQ(Glows(), (std::vector<bool>{true, true, true, true}));
}
