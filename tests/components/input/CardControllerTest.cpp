#include "components/input/CardController.h"

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/switches/Changer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/LevelFixture.h"

namespace {
// A card of 4 units in a sleeve at the origin, tilted 20 degrees, that glides back when let go.
class CardControllerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameObject* o = Object("card");
    o->SetActive(false);  // wired as a template is, before it wakes
    o->transform()->SetLocalEulerAngles({0, 0, 20});
    picture = o->AddComponent<SpriteRenderer>();
    picture->sortingOrder = 3;
    drag = o->AddComponent<TapAndMove>();
    drag->lockX = true, drag->returnToStartAfterUntup = true, drag->useMinMaxBounds = true;
    tap = o->AddComponent<Tap>();
    changer = o->AddComponent<Changer>();
    card = o->AddComponent<CardController>();
    card->sprites = {picture}, card->tapAndMoveComponent = drag, card->tapComponent = tap,
    card->changerComponent = changer;
    o->SetActive(true);
    Step();
  }
  /// Pressed at the card's centre, the finger moved up by `rise`, then let go.
  void Pull(float rise, float sideways = 0) {
    const Vector3 from = card->transform()->position();
    Press(drag, 0, from);
    Move(0, from + Vector3{sideways * 0.5f, rise * 0.5f, 0});
    Step();
    Move(0, from + Vector3{sideways, rise, 0});
    Step();
  }
  float Y() const { return card->transform()->localPosition().y; }

  SpriteRenderer* picture = nullptr;
  TapAndMove* drag = nullptr;
  Tap* tap = nullptr;
  Changer* changer = nullptr;
  CardController* card = nullptr;
};
}  // namespace

TEST_F(CardControllerTest, InTheSleeveItIsPulledUpAtMostOneCardHeightAndGlidesBack) {
  EXPECT_FALSE(tap->enabled());
  EXPECT_FALSE(changer->enabled());
  Pull(7);
  EXPECT_NEAR(Y(), 4, 1e-4f);  // one card height above its start, not more
  Move(0, {0, -9, 0});  // the same finger pushes it below the sleeve
  Step();
  EXPECT_NEAR(Y(), 0, 1e-4f);
  Move(0, {0, 3, 0});
  Step();
  EXPECT_NEAR(Y(), 3, 1e-3f);
  Release(drag, 0);
  EXPECT_FALSE(card->isOpened);  // 75% of the height
  Step(120);
  EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(CardControllerTest, ReleasedAtExactlyTheThresholdItStaysInTheSleeve) {
  Pull(3.2f);
  ASSERT_NEAR(Y(), 3.2f, 1e-4f);
  card->transform()->SetLocalPosition({0, 3.2f, 0});
  Release(drag, 0);
  EXPECT_FALSE(card->isOpened);
  EXPECT_FALSE(tap->enabled());
  EXPECT_EQ(picture->sortingOrder, 3);
}

TEST_F(CardControllerTest, PulledOutPastTheThresholdItIsFreeForGood) {
  Pull(3.5f);
  Release(drag, 0);
  EXPECT_TRUE(card->isOpened);
  EXPECT_TRUE(tap->enabled());
  EXPECT_TRUE(changer->enabled());
  EXPECT_FALSE(drag->returnToStartAfterUntup);
  EXPECT_FALSE(drag->lockX);
  EXPECT_EQ(picture->sortingOrder, 13);
  // It straightens up over a third of a second and stays out of the sleeve.
  Step(10);
  const float midway = card->transform()->localEulerAngles().z;
  EXPECT_GT(midway, 0.5f);
  EXPECT_LT(midway, 20);
  Step(20);
  EXPECT_NEAR(card->transform()->localEulerAngles().z, 0, 1e-3f);
  EXPECT_NEAR(Y(), 3.5f, 1e-3f);

  // Free, it goes anywhere: sideways and below its start.
  Pull(-6, 2);
  EXPECT_NEAR(Y(), -2.5f, 1e-3f);
  EXPECT_NEAR(card->transform()->localPosition().x, 2, 1e-3f);
  Release(drag, 0);
  EXPECT_EQ(picture->sortingOrder, 13);  // raised once
}

TEST_F(CardControllerTest, DisablingItClearsOnlyTheBoundsHook) {
  card->SetEnabled(false);
  EXPECT_TRUE(drag->onUpdateBounds.empty());
  EXPECT_FALSE(drag->onStopTracking.empty());
  Pull(7);
  EXPECT_NEAR(Y(), 7, 1e-3f);  // nothing keeps it in the sleeve now
}
