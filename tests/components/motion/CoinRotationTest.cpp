/*
 * Flips a coin by setting its height to the absolute cosine of the turn so far and picking the
 * heads, tails or edge picture from the signed cosine. A completion of the heads or the tails call
 * starts the flip, both calls are locked while it runs, and the coin completes when rotationTime
 * is over. The tests count frames to look in the middle of a flip and after its end.
 */
#include "components/motion/CoinRotation.h"

#include <cmath>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Shapes.h"
#include "tests/support/LevelFixture.h"

namespace {
class CoinRotationTest : public LevelFixture {
 protected:
  void Make(float speed, float rotationTime) {
    headsCall = Object("heads")->AddComponent<Tap>();
    tailsObject = Object("tails");
    tailsCall = tailsObject->AddComponent<Tap>();
    tailsDrag = tailsObject->AddComponent<TapAndMove>();
    GameObject* o = GameObject::CreateWith<RectTransform>("coin", level->transform());
    image = o->AddComponent<Image>();
    coin = o->AddComponent<CoinRotation>();
    coin->heads = Picture("Circle"), coin->tails = Picture("Star"), coin->edge = Picture("RoundedRect");
    coin->speed = speed, coin->rotationTime = rotationTime;
    coin->headTrigger = headsCall, coin->tailsTrigger = tailsCall;
    Step();
  }
  // The name must be one that KindFromName knows, since its result is dereferenced unchecked.
  static std::shared_ptr<Sprite> Picture(const char* shape) {
    return Shapes::Get(*Shapes::KindFromName(shape), Color::white(), 16);
  }
  float Height() const { return coin->transform()->localScale().y; }

  Tap* headsCall = nullptr;
  Tap* tailsCall = nullptr;
  TapAndMove* tailsDrag = nullptr;
  GameObject* tailsObject = nullptr;
  Image* image = nullptr;
  CoinRotation* coin = nullptr;
};
}  // namespace

TEST_F(CoinRotationTest, PicksThePictureByTheCosine) {
  Make(1, 1);
  // The expected picture is a reference into the coin, which outlives the table. From 0.2 up it is
  // heads, from -0.2 down tails, and the edge in between.
  struct Case {
    float scale;
    const std::shared_ptr<Sprite>& expected;
  } cases[] = {{1, coin->heads}, {0.2f, coin->heads}, {0.19f, coin->edge}, {0, coin->edge},
               {-0.19f, coin->edge}, {-0.2f, coin->tails}, {-1, coin->tails}};
  for (const Case& c : cases) EXPECT_EQ(coin->GetSprite(c.scale), c.expected) << c.scale;
}

TEST_F(CoinRotationTest, AHeadsCallFlipsForItsTimeWithBothCallsLockedThenCompletes) {
  Make(3, 1);
  int completions = 0;
  coin->onComplete.Add([&] { ++completions; });
  Step(10);
  EXPECT_EQ(Height(), 1);
  EXPECT_FALSE(coin->Complete);  // no call yet
  headsCall->SetComplete();
  EXPECT_FALSE(headsCall->enabled());
  EXPECT_FALSE(tailsCall->enabled());
  EXPECT_FALSE(tailsDrag->enabled());
  bool sawEdge = false, sawTails = false;
  // 45 frames at 3 radians a second reach 2.25. The edge shows around 1.57, where the cosine
  // passes 0, and tails follow from about 1.77, so both are seen before the flip ends at one
  // second.
  for (int i = 0; i < 45; ++i) {
    Step();
    sawEdge |= image->sprite == coin->edge;
    sawTails |= image->sprite == coin->tails;
    EXPECT_LE(Height(), 1.0f);
  }
  EXPECT_TRUE(sawEdge);
  EXPECT_TRUE(sawTails);
  EXPECT_FALSE(coin->Complete);
  Step(30);
  EXPECT_TRUE(coin->Complete);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(headsCall->enabled());
  EXPECT_TRUE(tailsDrag->enabled());
  // Frozen on its last picture and height: the cosine of the last step in the flip.
  const float last = std::cos((1 - Time::fixedDeltaTime) * 3);
  EXPECT_NEAR(Height(), std::fabs(last), 0.02f);
  EXPECT_EQ(image->sprite, coin->GetSprite(last));
}

TEST_F(CoinRotationTest, OnlyTheFirstCallCountsForGood) {
  Make(0, 0.5f);
  // Half a second of flip is 30 frames, so the 40 below run past its end.
  headsCall->SetComplete();
  tailsCall->SetComplete();  // ignored: a heads flip runs
  EXPECT_TRUE(coin->_headStarted);
  EXPECT_FALSE(coin->_tailsStarted);
  EXPECT_EQ(coin->_actualSpeed, 0);
  // With speed 0 a heads flip shows heads at full height all along.
  for (int i = 0; i < 40; ++i) {
    Step();
    EXPECT_EQ(image->sprite, coin->heads);
    EXPECT_EQ(Height(), 1);
  }
  EXPECT_TRUE(coin->Complete);
  // The call is still complete from above; without the Reset a second SetComplete would not be a
  // new completion.
  tailsCall->Reset();
  tailsCall->SetComplete();  // after the flip: no second one
  Step(5);
  EXPECT_FALSE(coin->_tailsStarted);
  EXPECT_EQ(image->sprite, coin->heads);
}

TEST_F(CoinRotationTest, ATailsCallTurnsOneRadianASecondFaster) {
  // Speed 0 leaves just the extra 1 that a tails call adds, so the turn in radians equals the
  // seconds passed.
  Make(0, 2);
  tailsCall->SetComplete();
  EXPECT_EQ(coin->_actualSpeed, 1);
  Step(60);  // a second: cos(1) = 0.54
  // _iterator has already moved on by one fixed step since the height was set, so that step is
  // taken off again.
  EXPECT_NEAR(Height(), std::cos(coin->_iterator - Time::fixedDeltaTime), 0.02f);
  EXPECT_EQ(image->sprite, coin->heads);
  Step(60);  // two seconds: cos(2) = -0.42
  EXPECT_EQ(image->sprite, coin->tails);
}
