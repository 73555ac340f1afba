#include "minigames/DartGame/DartGameController.h"

#include <cmath>
#include <memory>
#include <vector>

#include "components/input/Registration.h"
#include "engine/core/Debug.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Sprite.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr float kRadius = 1;
constexpr Vector3 kTargetAt{0, 5, 0}, kStartAt{0, -5, 0};
// Frames from the first dart being taken (in the game's first frame) to it being ready: one,
// the shrink and the grow at 0.3 s each, then one more.
constexpr int kToReady = 1 + 18 + 18 + 1;

class DartGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The darts are copies: their fields go over by the field tables.
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterInputMechanics(ComponentRegistry::Instance());
  }
  /// A game of `count` darts on a target that turns only when told to; started with the next frame.
  void Build(int count, int spriteCount = 1) {
    GameObject* o = Object("Darts");
    o->SetActive(false);
    darts = o->AddComponent<DartGameController>();
    darts->dartCount = count;
    darts->launchTap = launch = MakeTap("Launch");
    GameObject* target = GameObject::Create("Target", o->transform());
    target->transform()->SetPosition(kTargetAt);
    darts->target = target->transform();
    darts->radius = kRadius;
    darts->targetSpeed = 0;
    darts->minChangeDirectionTime = darts->maxChangeDirectionTime = 100;
    darts->fallDist = 0.5f;
    darts->instantFallDist = 0.2f;
    darts->startPosition = Object("Start", kStartAt)->transform();
    darts->leftBorder = Object("Left", {-3, -8, 0})->transform();
    darts->rightBorder = Object("Right", {4, -8, 0})->transform();
    darts->dartParent = Object("Row")->transform();
    GameObject* prefab = GameObject::Create("Dart", o->transform());
    prefab->AddComponent<Tap>();
    GameObject::Create("Picture", prefab->transform())->AddComponent<Image>();
    darts->dartPrefab = prefab;
    for (int i = 0; i < spriteCount; ++i) darts->sprites.push_back(std::make_shared<Sprite>());
    WinLevelOn(darts);
    darts->onComplete.Add([this] { ++completions; });
    o->SetActive(true);
  }
  Tap* Current() const { return darts->_currentDart.get(); }
  void Throw() { Pulse(launch); }
  /// Steps until the dart in play is ready to throw.
  void StepUntilReady() {
    for (int i = 0; i < 100 && !(Current() && Current()->enabled()); ++i) Step();
    ASSERT_TRUE(Current() && Current()->enabled());
  }
  /// Throws the dart in play and steps until it has stuck (or fallen off).
  void ThrowAndLand() {
    Tap* dart = Current();
    Throw();
    for (int i = 0; i < 120 && dart->transform()->parent() != darts->target.get(); ++i) Step();
  }
  /// Turns the target (and the darts stuck in it) by `degrees`, as the game would over time.
  void TurnTarget(float degrees) {
    Transform* t = darts->target.get();
    t->SetEulerAngles({0, 0, t->eulerAngles().z + degrees});
  }

  DartGameController* darts = nullptr;
  Tap* launch = nullptr;
  int completions = 0;
};
}  // namespace

// The row runs from the left border to the right one; pictures go round; a single dart waits
// at the left border (the row's spacing would be 0 / 0).
TEST_F(DartGameTest, TheWaitingDartsSpanTheRowAndTakeThePicturesInTurn) {
  Build(8, 3);
  Step();
  ASSERT_EQ(darts->_dartList.size(), 7u) << "the first is taken at once";
  std::vector<GameObject*> row{Current()->gameObject()};
  for (const Ref<GameObject>& d : darts->_dartList) row.push_back(d.get());
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(row[i]->transform()->position().x, -3 + i, 1e-5f) << i;
    EXPECT_EQ(row[i]->GetComponentInChildren<Image>()->sprite, darts->sprites[i % 3]) << i;
  }
  EXPECT_FALSE(darts->dartPrefab->activeSelf());

  Object::Destroy(darts->gameObject());
  Step();
  Build(1);
  Step();
  const Vector3 at = Current()->transform()->position();
  EXPECT_FALSE(std::isnan(at.x));
  EXPECT_NEAR(at.x, -3, 1e-5f);
}

// The dart in play shrinks in the row, grows at the start, and only then takes a throw; taps
// during the shrink, the grow and the flight throw nothing.
TEST_F(DartGameTest, ADartIsReadyOnlyOnceItHasGrownAtTheStart) {
  Build(2);
  Step();
  Tap* dart = Current();
  Transform* t = dart->transform();
  EXPECT_FALSE(dart->enabled());
  int frames = 1;
  std::vector<float> scales;
  for (; frames < 100 && !dart->enabled(); ++frames) {
    Throw();
    Step();
    scales.push_back(t->localScale().x);
  }
  EXPECT_EQ(frames, kToReady);
  EXPECT_NEAR(scales[17], 0, 1e-4f) << "shrunk to nothing in the row after 0.3 s";
  EXPECT_NEAR(scales[18], kDt / 0.3f, 1e-4f) << "and growing at the start in the next frame";
  EXPECT_EQ(t->parent(), darts->transform());
  EXPECT_LT((t->position() - kStartAt).sqrMagnitude(), 1e-8f) << "the taps threw nothing";
  EXPECT_FLOAT_EQ(t->localScale().x, 1);

  Throw();
  EXPECT_FALSE(dart->enabled());
  Step(3);
  const float y = t->position().y;
  EXPECT_NEAR(y, kStartAt.y + 3 * 20 * kDt, 1e-3f) << "20 units a second, from the frame after the throw";
  Throw();
  Step();
  EXPECT_NEAR(t->position().y, y + 20 * kDt, 1e-3f) << "a tap in flight changes nothing";
  EXPECT_EQ(Current(), dart);
}

// A dart sticks on the target's bottom rim and turns with it; the last one to stick completes
// the game, once; no random value is drawn while no stuck dart is near.
TEST_F(DartGameTest, EveryDartStuckApartCompletesTheGame) {
  Build(3);
  StepUntilReady();
  const MyRandom before = URandom::gameplay();
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    Tap* dart = Current();
    ThrowAndLand();
    ASSERT_EQ(dart->transform()->parent(), darts->target.get()) << i;
    EXPECT_LT((dart->transform()->position() - (kTargetAt + Vector3{0, -kRadius, 0})).sqrMagnitude(), 1e-8f);
    EXPECT_EQ(completions, i == 2 ? 1 : 0);
    TurnTarget(120);
    if (i < 2) StepUntilReady();
  }
  EXPECT_EQ(darts->_readyDartList.size(), 3u);
  EXPECT_FALSE(log.Contains("errordist = "));
  MyRandom expected = before;
  EXPECT_EQ(URandom::gameplay().value(), expected.value()) << "nothing was drawn";
  Throw();
  Step(60);
  EXPECT_EQ(completions, 1);
}

// A landing near a stuck dart draws a value: within instantFallDist it always falls, within
// fallDist it falls when the draw is at most fallPercent. A fall restarts the level, and then
// nothing is thrown and nothing completes.
TEST_F(DartGameTest, ALandingNearAStuckDartFallsByDistanceAndDraw) {
  struct Case {
    float degrees;  // the target's turn between the two landings: the chord is 2 sin(d / 2)
    float fallPercent;
    bool falls;
  };
  const Case cases[] = {
      {5, -1, true},    // 0.09 apart: very near, whatever the draw
      {20, 1, true},    // 0.35 apart: near, and every draw is at most 1
      {20, -1, false},  // near, and no draw is at most -1
      {60, 1, false},   // 1 apart: not near, no draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    SCOPED_TRACE(c.fallPercent);
    CancelRestart();
    if (darts) Object::Destroy(darts->gameObject());
    Step();
    Build(3);
    darts->fallPercent = c.fallPercent;
    StepUntilReady();
    ThrowAndLand();
    TurnTarget(c.degrees);
    StepUntilReady();
    LogCapture log;
    Tap* second = Current();
    ThrowAndLand();
    EXPECT_EQ(log.Contains("errordist = "), c.degrees < 30);
    EXPECT_EQ(level->restarting, c.falls);
    EXPECT_EQ(darts->_stop, c.falls);
    EXPECT_EQ(darts->_readyDartList.size(), c.falls ? 1u : 2u);
    if (!c.falls) continue;
    // Within the second before the restart's reload.
    const float y = second->transform()->position().y;
    Step(30);
    EXPECT_EQ(second->transform()->parent(), darts->transform()) << "it leaves the target";
    EXPECT_LT(second->transform()->position().y, y - 0.1f) << "and drops";
    Tap* third = Current();
    EXPECT_EQ(third, second) << "no further dart is taken";
    Throw();
    Step(20);
    EXPECT_EQ(completions, 0);
  }
}

// The target turns with a growing z angle from the first frame and reverses after each drawn
// interval.
TEST_F(DartGameTest, TheTargetTurnsAndReversesAtTheDrawnMoments) {
  Build(2);
  darts->targetSpeed = 60;
  darts->minChangeDirectionTime = darts->maxChangeDirectionTime = 0.51f;
  Transform* t = darts->target.get();
  std::vector<float> angles;
  for (int i = 0; i < 62; ++i) {
    Step();
    angles.push_back(t->eulerAngles().z);
  }
  EXPECT_NEAR(angles[0], 1, 1e-3f) << "60 degrees a second, one frame";
  EXPECT_NEAR(angles[30], 31, 1e-2f) << "growing until the interval has run out";
  EXPECT_NEAR(angles[31], 30, 1e-2f) << "then shrinking";
  EXPECT_NEAR(angles[60], 1, 1e-2f);
  EXPECT_TRUE(darts->_dartDirection == false);
}
