/*
 * Plays a two-button counting game in which red presses come first, then green ones, and the
 * counts are judged when green reaches its target. The fixture wires two taps and two labels to
 * the controller. Each case then pulses the taps from a string and compares completion, level
 * restart, the enabled state and both counters. A press out of order restarts the level and is not
 * counted.
 */
#include "minigames/SquareTap/SquareTapGameController.h"

#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
struct CountCase {
  int targetRed;
  std::string taps;  // R red, G green
  bool complete, restarts;
  std::string red, green;  // the counters shown at the end
};
// Lets gtest name a failing case by its target and taps; it has to share CountCase's namespace to
// be found.
std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.targetRed << " " << c.taps; }

class SquareTapTest : public MiniGameFixture, public testing::WithParamInterface<CountCase> {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Game")->AddComponent<SquareTapGameController>();
    red = MakeTap("Red"), green = MakeTap("Green");
    red->useUnTap = green->useUnTap = true;
    redText = Object("RedCount")->AddComponent<TextLabel>();
    greenText = Object("GreenCount")->AddComponent<TextLabel>();
    // A press that is refused must leave these texts alone: the case G alone ends with both still
    // at 0.
    redText->SetText("0"), greenText->SetText("0");
    game->redTap = red, game->greenTap = green, game->redText = redText, game->greenText = greenText;
    game->targetGreenCount = 2;
    Step();
  }
  SquareTapGameController* game = nullptr;
  Tap *red = nullptr, *green = nullptr;
  TextLabel *redText = nullptr, *greenText = nullptr;
};
}  // namespace

TEST_F(SquareTapTest, TheRedCounterSkipsSeven) {
  game->targetRedCount = 8;
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) {
    Pulse(red);
    shown.push_back(redText->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "8"}));
  EXPECT_FALSE(game->Complete);
}

TEST_P(SquareTapTest, JudgesTheCountsInOrder) {
  const CountCase& c = GetParam();
  // Set after SetUp has already run a frame, so the cases rely on the controller reading the
  // target later than its first frame.
  game->targetRedCount = c.targetRed;
  for (char t : c.taps) Pulse(t == 'R' ? red : green);
  EXPECT_EQ(game->Complete, c.complete);
  EXPECT_EQ(level->restarting, c.restarts);
  EXPECT_EQ(game->enabled(), !c.restarts);
  EXPECT_EQ(redText->text, c.red);
  EXPECT_EQ(greenText->text, c.green);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, SquareTapTest,
    testing::Values(CountCase{8, "RRRRRRRGG", true, false, "8", "2"},
                    // Seven can never be shown: six reds are short, seven overshoot.
                    CountCase{7, "RRRRRRGG", false, true, "6", "2"}, CountCase{7, "RRRRRRRGG", false, true, "8", "2"},
                    CountCase{8, "G", false, true, "0", "0"}, CountCase{8, "RGR", false, true, "1", "1"},
                    // The red count is judged only on the green press that reaches the target.
                    CountCase{8, "RRG", false, false, "2", "1"}, CountCase{8, "RRGG", false, true, "2", "2"}));
