/*
 * Tests how a choice on a photo is judged: each pulse of `next` turns the ring by one profile, and
 * a tap wins if the profile in front is the one at `correctIndex`, or else restarts the level.
 * Make builds the scene and fills the fixture's pointers, which are null until then, so each test
 * calls it before pulsing them. The results are read from the controller's Complete flag, the
 * level's restarting flag and the heart.
 */
#include "minigames/Tinder/TinderController.h"

#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class TinderTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // A static flag outlives a single test, so it is cleared before each one.
    GameWindow::showErrorOnScreenCenter = false;
  }
  /// Four profiles (sprites 0 to 3, turned 0, 10, 20, 30 degrees) moved on by `next`, chosen by a
  /// tap with a swipe on the same object; the right one at `correctIndex`.
  void Make(int correctIndex, BaseTrigger* completeTrigger = nullptr) {
    GameObject* photo = Object("Photo");
    // Asleep until every field is set, so the components wake with their wiring in place.
    photo->SetActive(false);
    tap = photo->AddComponent<Tap>();
    swipe = photo->AddComponent<SwipeTrigger>();
    next = Object("Next")->AddComponent<BaseTrigger>();
    ring = photo->AddComponent<ImageSequencer>();
    ring->waitForTrigger = next;
    for (int i = 0; i < 4; ++i) {
      sprites.push_back(std::make_shared<Sprite>());
      auto* image = GameObject::Create("Profile", photo->transform())->AddComponent<SpriteRenderer>();
      image->sprite = sprites.back();
      image->transform()->SetLocalEulerAngles({0, 0, 10.0f * i});
      ring->images.push_back(image);
    }
    shown = Object("Heart");
    shown->SetActive(false);
    tinder = photo->AddComponent<TinderController>();
    tinder->sequencer = ring, tinder->tap = tap, tinder->swipe = swipe;
    tinder->correctIndex = correctIndex;
    tinder->baseLevel = level;
    tinder->completeTrigger = completeTrigger;
    tinder->enableOnTap = {shown};
    photo->SetActive(true);
    Step();
  }
  void Pulse(BaseTrigger* t, int times = 1) {
    for (int i = 0; i < times; ++i) t->SetComplete(), t->Reset();
  }
  /// Which of the four sprites each place shows, front first.
  std::vector<int> Order() const {
    // Sprites are matched by pointer. Make appends to `sprites`, so the numbers 0 to 3 hold only
    // for the first Make in a test.
    std::vector<int> out;
    for (const Ref<SpriteRenderer>& image : ring->images)
      out.push_back(int(std::find(sprites.begin(), sprites.end(), image->sprite) - sprites.begin()));
    return out;
  }
  Tap* tap = nullptr;
  SwipeTrigger* swipe = nullptr;
  BaseTrigger* next = nullptr;
  ImageSequencer* ring = nullptr;
  TinderController* tinder = nullptr;
  GameObject* shown = nullptr;
  std::vector<std::shared_ptr<Sprite>> sprites;
};
}  // namespace

TEST_F(TinderTest, EachMoveBringsTheNextProfileToTheFrontAndWraps) {
  Make(0);
  Pulse(next);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 0}));
  EXPECT_NEAR(ring->images[0]->transform()->localEulerAngles().z, 10, 1e-3);
  EXPECT_NEAR(ring->images[3]->transform()->localEulerAngles().z, 0, 1e-3);
  // With the first pulse this makes six moves, and 6 mod 4 leaves profile 2 in front.
  Pulse(next, 5);
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(ring->Step, 2) << "six moves round a ring of four";
}

TEST_F(TinderTest, OnlyTheRightProfileWins) {
  struct Case {
    int moves;
    bool wins;
  };
  // The right profile is 2: two moves bring it to the front, five wrap round to profile 1, and
  // none leaves profile 0 there.
  for (const Case& c : {Case{2, true}, Case{5, false}, Case{0, false}}) {
    SCOPED_TRACE(c.moves);
    level->restarting = false;
    GameWindow::showErrorOnScreenCenter = false;
    Make(2);
    Pulse(next, c.moves);
    tap->SetComplete();
    EXPECT_EQ(tinder->Complete, c.wins);
    EXPECT_EQ(level->restarting, !c.wins);
    // The heart shows on a miss as well as on a win.
    EXPECT_TRUE(shown->activeSelf());
    // The next case builds a new photo, so the old one goes first.
    Object::Destroy(tinder->gameObject());
    Step();
  }
}

TEST_F(TinderTest, TheTapThatEndsASwipeIsNoChoice) {
  Make(1);
  Pulse(swipe);  // a swipe on the photo: the tap under it completes too
  // Puts the right profile in front, so the next tap would win if it counted; no win and no
  // restart prove it was ignored.
  Pulse(next);
  Pulse(tap);
  EXPECT_FALSE(tinder->Complete);
  EXPECT_FALSE(level->restarting);
  EXPECT_FALSE(shown->activeSelf());
  tap->SetComplete();  // a real tap now
  EXPECT_TRUE(tinder->Complete);
}

TEST_F(TinderTest, WithACompleteTriggerTheRightProfileOnlyWinsAfterIt) {
  BaseTrigger* unlocked = Object("Unlocked")->AddComponent<BaseTrigger>();
  Make(0, unlocked);
  Pulse(tap);
  EXPECT_TRUE(level->restarting) << "locked: even the right profile restarts the level";

  level->restarting = false;
  GameWindow::showErrorOnScreenCenter = false;
  tap->Reset();  // its own reset came while the level was restarting
  // Left complete rather than pulsed, so the lock is still open when the tap comes.
  unlocked->SetComplete();
  tap->SetComplete();
  EXPECT_TRUE(tinder->Complete);
}
