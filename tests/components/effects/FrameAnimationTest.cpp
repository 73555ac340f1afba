/*
 * Checks sprite flipping driven by a flag, and two triggers that switch an Animator on or off. The
 * flip tests set isAnimate directly, step frames and translate the renderer's sprite back to its
 * index in the frame list. The Animator tests complete and reset a watched trigger instead, and
 * need no frame between the call and the check.
 */
#include "components/effects/FrameAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/LevelFixture.h"

namespace {
class FrameAnimationTest : public LevelFixture {
 protected:
  // The renderer is kept in the fixture for Shown to read, so a second call would redirect Shown
  // to the newer object. Each frame is a separate Sprite, which lets pointer comparison tell them
  // apart.
  FrameAnimation* Make(int frameCount, float delay) {
    GameObject* o = Object("cat");
    renderer = o->AddComponent<SpriteRenderer>();
    renderer->sprite = authored;
    auto* animation = o->AddComponent<FrameAnimation>();
    animation->image = renderer;
    animation->frameDelay = delay;
    for (int i = 0; i < frameCount; ++i) animation->frames.push_back(std::make_shared<Sprite>());
    return animation;
  }
  /// Index of the shown sprite among the frames; -1 for the authored one.
  int Shown(FrameAnimation* a) const {
    for (size_t i = 0; i < a->frames.size(); ++i)
      if (renderer->sprite == a->frames[i]) return static_cast<int>(i);
    return -1;
  }
  std::shared_ptr<Sprite> authored = std::make_shared<Sprite>();
  SpriteRenderer* renderer = nullptr;
};
}  // namespace

TEST_F(FrameAnimationTest, FlipsEveryDelayFromTheSecondFrameAndHoldsWhenCleared) {
  // Five frames last 0.083 s, short of the delay, and six last 0.1 s, so the flip falls on the
  // sixth.
  FrameAnimation* cat = Make(3, 0.09f);  // a change every sixth frame of 1/60 s
  Step(10);
  EXPECT_EQ(Shown(cat), -1);  // not animating yet
  cat->isAnimate = true;
  std::vector<int> shown;
  for (int i = 0; i < 19; ++i) {
    Step();
    shown.push_back(Shown(cat));
  }
  // At once (the flag was off long enough), then every sixth frame.
  EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1}));
  cat->isAnimate = false;
  Step(20);
  EXPECT_EQ(Shown(cat), 1);
  cat->isAnimate = true;
  Step();
  EXPECT_EQ(Shown(cat), 2);  // goes on from the frame held
}

TEST_F(FrameAnimationTest, OneFrameIsShownFromTheFirstChangeOn) {
  // The 30 frames below last 0.5 s, enough for more than one change at this delay. With a single
  // frame the index has to wrap back to 0 each time.
  FrameAnimation* cat = Make(1, 0.2f);
  cat->isAnimate = true;
  Step(30);
  EXPECT_EQ(Shown(cat), 0);
  EXPECT_EQ(cat->_index, 0);
}

TEST_F(FrameAnimationTest, AnimationTriggersStartAndStopTheAnimatorOnCompletionAndReset) {
  for (bool canReset : {false, true}) {
    auto* watched = Object("button")->AddComponent<BaseTrigger>();
    GameObject* o = Object("cat");
    auto* animator = o->AddComponent<Animator>();
    // Starts off so that being switched on is visible; the second animator is left on for the
    // opposite reason.
    animator->SetEnabled(false);
    auto* play = o->AddComponent<PlayAnimationTrigger>();
    play->baseTrigger = watched, play->animator = animator, play->canReset = canReset;
    auto* animator2 = o->AddComponent<Animator>();
    auto* stop = o->AddComponent<StopAnimationTrigger>();
    stop->baseTrigger = watched, stop->animator = animator2, stop->canReset = canReset;
    Step();
    watched->SetComplete();
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(animator2->enabled());
    watched->Reset();
    // Only with canReset does the reset undo the completion: the first animator goes off again and
    // the second comes back on.
    EXPECT_EQ(animator->enabled(), !canReset);
    EXPECT_EQ(animator2->enabled(), canReset);
    EXPECT_FALSE(play->Complete);
    EXPECT_FALSE(stop->Complete);
  }
}
