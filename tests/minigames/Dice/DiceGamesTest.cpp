/*
 * Checks the dice mini games by stepping frames and completing triggers by hand. One test lets a
 * die roll for real and follows its angle, duration and final picture. The sum tests skip the roll
 * and land dice on chosen faces, so the controller's landing count and sum can be driven exactly.
 * The last two tests drive the mirror game with taps on the die and on its reflection.
 */
#include "minigames/Dice/DiceGames.h"

#include <cmath>
#include <memory>
#include <vector>

#include "components/receivers/Reciver.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
class DiceTest : public MiniGameFixture {
 protected:
  // A null `start` gives a die that no trigger rolls, for tests that land it by hand. The six
  // sprites are separate objects, so comparing pointers tells which face is shown.
  DiceRolling* MakeDie(BaseTrigger* start) {
    GameObject* o = Object("Die");
    auto* die = o->AddComponent<DiceRolling>();
    die->waitForTrigger = start;
    die->diceImage = o->AddComponent<Image>();
    for (int i = 0; i < 6; ++i) die->sprites.push_back(std::make_shared<Sprite>());
    return die;
  }
  /// Lands `die` on `face` as a roll would.
  static void Land(DiceRolling* die, int face) {
    // The reset lets a die that has already landed complete again. The face must be set before
    // SetComplete, because the sum is judged during that call: the tests read the result without
    // stepping a frame.
    die->Reset();
    die->CurrentDice = face;
    die->SetComplete();
  }
};
}  // namespace

TEST_F(DiceTest, ARollSpinsThreeSecondsAtFullSpeedThenTenSlowingAndLandsOnTheFaceItShows) {
  // A fixed seed makes the rolled face the same on every run.
  Random::Init(3);
  BaseTrigger* roll = Object("Roll")->AddComponent<BaseTrigger>();
  DiceRolling* die = MakeDie(roll);
  die->startDice = 2;
  Step();
  EXPECT_EQ(die->CurrentDice, 2);
  // Completed beforehand, so that the check after the roll trigger can only pass if the roll
  // itself reset the die.
  die->SetComplete();
  roll->SetComplete();
  EXPECT_FALSE(die->Complete) << "a roll resets the die first";
  Step(60);
  EXPECT_NEAR(die->transform()->localEulerAngles().z, 10, 0.3f) << "ten degrees a second";
  // The count starts at the 60 frames already stepped; 13 seconds are about 780 frames. The cap
  // ends the loop if the die never lands.
  int frames = 60;
  while (!die->Complete && frames < 2000) Step(), ++frames;
  EXPECT_NEAR(frames / 60.0, 13, 0.05);
  ASSERT_GE(die->CurrentDice, 1);
  ASSERT_LE(die->CurrentDice, 6);
  // Faces run from 1 to 6 and sprites from 0 to 5; the two assertions above keep this index in
  // range.
  EXPECT_EQ(die->diceImage->sprite, die->sprites[die->CurrentDice - 1]);
}

TEST_F(DiceTest, TheDiceMustAllLandOnTheDesiredSumAndTheResetStartsTheCountAgain) {
  BaseTrigger* roll = Object("Roll")->AddComponent<BaseTrigger>();
  DiceRolling* a = MakeDie(roll);
  DiceRolling* b = MakeDie(roll);
  auto* sum = Object("Sum")->AddComponent<DiceRollingController>();
  sum->dices = {a, b};
  Tap* again = MakeTap("Again");
  sum->resetTrigger = again;
  sum->desiredSum = 7;
  Step();

  Land(a, 3);
  EXPECT_FALSE(sum->Complete) << "the other die has not landed";
  Land(b, 3);
  EXPECT_FALSE(sum->Complete);
  Pulse(again);
  EXPECT_EQ(sum->_numActivated, 0);
  Land(a, 4);
  EXPECT_FALSE(sum->Complete) << "3 and 4 on the table, but one landing since the reset";
  Land(b, 3);
  EXPECT_TRUE(sum->Complete);
}

TEST_F(DiceTest, WithoutAResetEveryLandingAfterAWrongSumChecksAgain) {
  DiceRolling* a = MakeDie(nullptr);
  DiceRolling* b = MakeDie(nullptr);
  auto* sum = Object("Sum")->AddComponent<DiceRollingController>();
  sum->dices = {a, b};
  sum->desiredSum = 7;
  Step();
  Land(a, 3);
  Land(b, 3);
  Land(a, 4);
  // The second landing gave 3 + 3 = 6, which is wrong, and the third gives 4 + 3 = 7. The count is
  // then 3 for two dice, so completion cannot depend on the count being equal to the number of
  // dice.
  EXPECT_EQ(sum->_numActivated, 3);
  EXPECT_TRUE(sum->Complete);
}

TEST_F(DiceTest, TheMirrorDieCountsEveryEarlyTapAndCompletesOnAnyTapAfterTheMirror) {
  auto* mirror = Object("Mirror")->AddComponent<TapAndMoveReciver>();
  Tap* die = MakeTap("Die");
  Tap* reflection = MakeTap("Reflection");
  auto* game = Object("Game")->AddComponent<DiceMirrorController>();
  game->mirrorReciver = mirror, game->baseLevel = level, game->tap = die, game->mirrorTap = reflection;
  WinLevelOn(game);
  Step();
  for (int i = 0; i < 3; ++i) {
    Pulse(die);
    GameWindow::showErrorOnScreenCenter = false;  // the error mark has come and gone
  }
  EXPECT_EQ(controller->errorCount, 3);
  EXPECT_FALSE(game->Complete);
  mirror->SetComplete();
  // The mirror is no longer complete when the die is tapped, so the game has to remember that it
  // once was.
  mirror->Reset();  // taken out of the mirror again
  Pulse(die);
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(controller->errorCount, 3);
}

TEST_F(DiceTest, TappingTheReflectionCompletesAtOnce) {
  // Only the reflection's tap is assigned; this way of completing works with the mirror, level and
  // die fields left unset.
  auto* game = Object("Game")->AddComponent<DiceMirrorController>();
  Tap* reflection = MakeTap("Reflection");
  game->mirrorTap = reflection;
  Step();
  Pulse(reflection);
  EXPECT_TRUE(game->Complete);
}
