#include "minigames/ToiletGolf/ToiletGolfController.h"

#include "components/input/SliderController.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A swing charged at 1 a second, good between 0.4 and 0.6, with a club of 12 degrees of
// back-swing at full charge coming back at 30 degrees a second; stepped at 60 frames a second.
class ToiletGolfTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    hold = MakeTap("Hold");
    club = Object("Club")->transform();
    bar = Object("Bar")->transform();
    slider = Object("Slider")->AddComponent<SliderController>();
    slider->minTransform = Object("Min")->transform();
    slider->maxTransform = Object("Max", {10, 0, 0})->transform();
    slider->valueTransform = bar;
    slider->startValue = 0.7f;  // drawn half full in the editor: cleared after the first frame
    slider->targetValue = 2;
    for (const char* name : {"Short", "InTheHole", "Long"}) {
      GameObject* outcome = Object(name);
      outcome->SetActive(false);
      outcomes.push_back(outcome);
    }
    GameObject* object = Object("Golf");
    object->SetActive(false);  // fields are set before it wakes, as a template does
    golf = object->AddComponent<ToiletGolfController>();
    golf->tap = hold;
    golf->sliderController = slider;
    golf->completeMin = 0.4f;
    golf->completeMax = 0.6f;
    for (GameObject* outcome : outcomes) golf->gameObjects.push_back(outcome);
    golf->golfClubTransform = club;
    object->SetActive(true);
    WinLevelOn(golf);
    Step();
  }
  float ClubAngle() const { return Mathf::DeltaAngle(0, club->localEulerAngles().z); }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (GameObject* outcome : outcomes) shown.push_back(outcome->activeSelf());
    return shown;
  }

  Tap* hold = nullptr;
  Transform* club = nullptr;
  Transform* bar = nullptr;
  SliderController* slider = nullptr;
  ToiletGolfController* golf = nullptr;
  std::vector<GameObject*> outcomes;
};
}  // namespace

TEST_F(ToiletGolfTest, TheSliderIsEmptiedAfterTheFirstFrame) {
  EXPECT_EQ(bar->localScale().x, 0) << "the start value 0.7 is cleared";
  EXPECT_EQ(golf->_value, 0);
}

// Half a second of holding draws the club 6 degrees back; it swings forward 30 degrees a second
// (0.2 s, 12 frames) and the outcome for 0.5 shows in the frame after it got to 0.
TEST_F(ToiletGolfTest, HalfASecondOfHoldingSwingsTheClubAndShowsTheGoodOutcome) {
  hold->SetComplete();
  Step(30);
  EXPECT_NEAR(golf->_value, 0.5f, 1e-4f);
  EXPECT_NEAR(ClubAngle(), 6, 1e-3f);
  EXPECT_NEAR(bar->localScale().x, 0.5f, 1e-4f) << "the slider shows the charge";
  hold->Reset();
  Step(11);
  EXPECT_NEAR(ClubAngle(), 0.5f, 1e-2f);
  Step();
  EXPECT_EQ(ClubAngle(), 0);
  EXPECT_FALSE(golf->Complete) << "the outcome waits for the next frame";
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  Step();
  EXPECT_TRUE(golf->Complete);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(golf->_tapped);
}

TEST_F(ToiletGolfTest, TheChargeChoosesTheOutcome) {
  struct Case {
    int frames;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{12, {true, false, false}}, Case{30, {false, true, false}}, Case{48, {false, false, true}}}) {
    SCOPED_TRACE(c.frames);
    level->complete = false;  // the previous stroke's outcome won the level
    golf->Reset();
    golf->_value = 0;
    golf->_tapped = false;
    for (GameObject* outcome : outcomes) outcome->SetActive(false);
    hold->SetComplete();
    Step(c.frames);
    hold->Reset();
    Step(40);
    EXPECT_TRUE(golf->Complete);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(ToiletGolfTest, HoldingOnSwingsByItselfAtFullChargeAndTheSwingCannotBeRecharged) {
  hold->SetComplete();
  Step(60);
  EXPECT_GE(golf->_value, 1 - 1e-4f);
  Step();
  EXPECT_GE(golf->_value, 1) << "the last step may carry the charge just past 1";
  const float charge = golf->_value;
  Step(5);
  EXPECT_TRUE(golf->_tapped) << "the swing started while the tap is still held";
  EXPECT_LT(ClubAngle(), 12);
  EXPECT_EQ(golf->_value, charge);
  Step(30);
  EXPECT_TRUE(golf->Complete);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToiletGolfTest, ALetGoBeforeAnyChargeDoesNothingUntilTheNextHold) {
  hold->SetComplete();
  hold->Reset();
  Step(30);
  EXPECT_FALSE(golf->_tapped);
  EXPECT_FALSE(golf->Complete);
  EXPECT_EQ(ClubAngle(), 0);
  hold->SetComplete();
  Step(30);
  hold->Reset();
  Step(14);
  EXPECT_TRUE(golf->Complete);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

// A club drawn back the other way swings back the short way round, never past 0.
TEST_F(ToiletGolfTest, ANegativeBackSwingComesBackTheShortWay) {
  golf->golfClubZOffset = -12;
  hold->SetComplete();
  Step(30);
  hold->Reset();
  EXPECT_NEAR(ClubAngle(), -6, 1e-3f);
  Step(6);
  EXPECT_NEAR(ClubAngle(), -3, 1e-2f);
  for (int frame = 0; frame < 10 && !golf->Complete; ++frame) {
    Step();
    EXPECT_LE(ClubAngle(), 0) << "never past 0";
  }
  EXPECT_EQ(ClubAngle(), 0);
  EXPECT_TRUE(golf->Complete);
}
