#include "minigames/SlingShotStory/SlingShotStory.h"

#include <string>
#include <vector>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
using Type = SlingShootable::Type;
using State = StateSlingShotController::State;
constexpr Vector3 kWindow{0, 6, 0}, kBounce{4, -2, 0}, kPouch{0, -4, 0};
constexpr int kFlight = 30;  // frames: the items fly at speed 2

class SlingShotStoryTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    window = Object("Window", kWindow)->transform();
    bounce = Object("Bounce", kBounce)->transform();
    broken = Object("Broken");
    girl = Object("Girl");
    crying = Object("Crying");
    husbando = Object("Husbando");
    for (GameObject* o : {broken, girl, crying, husbando}) o->SetActive(false);
    story = Object("Story")->AddComponent<StateSlingShotController>();
    story->brokenWindow = broken;
    story->girl = girl;
    story->cryingGirl = crying;
    story->husbando = husbando;
    for (Type type : {Type::Bye, Type::Stone, Type::Heart}) {
      GameObject* o = Object("Item", {-3.0f + 3.0f * static_cast<int>(type), -7, 0});
      o->AddComponent<Tap>();
      o->AddComponent<TapAndMove>();
      auto* item = o->AddComponent<SlingShootable>();
      item->firstTransform = window;
      item->ricochetTransform = bounce;
      item->speed = 2;
      item->type = type;
      item->onWallHit.Add([this](Type t) { hits.push_back(t); });
      items.push_back(item);
      story->shootables.push_back(item);
    }
    WinLevelOn(story);
    Step();
  }
  SlingShootable* Item(Type type) { return items[static_cast<int>(type)]; }
  /// Launches the item from where it lies and steps to the end of its flight to the window.
  void Hit(Type type) {
    Item(type)->Launch();
    Step(kFlight);
  }

  Transform* window = nullptr;
  Transform* bounce = nullptr;
  GameObject *broken = nullptr, *girl = nullptr, *crying = nullptr, *husbando = nullptr;
  StateSlingShotController* story = nullptr;
  std::vector<SlingShootable*> items;
  std::vector<Type> hits;
};
}  // namespace

// The story by its hits: the stone brings the girl (a second later), the heart swaps her for
// the man, any item then wins; a stone while she is there changes nothing.
TEST_F(SlingShotStoryTest, AStoneThenAHeartThenAnyItemWins) {
  Hit(Type::Stone);
  EXPECT_EQ(story->_state, State::Girl);
  EXPECT_TRUE(broken->activeSelf());
  EXPECT_FALSE(girl->activeSelf());
  Step(60);
  EXPECT_TRUE(girl->activeSelf()) << "a second after the window broke";

  Hit(Type::Stone);
  Hit(Type::Stone);  // already hidden: a second launch moves nothing that is shown
  EXPECT_EQ(story->_state, State::Girl);
  EXPECT_TRUE(girl->activeSelf());
  EXPECT_FALSE(level->restarting);

  Hit(Type::Heart);
  EXPECT_EQ(story->_state, State::Husbando);
  EXPECT_FALSE(girl->activeSelf());
  Step(60);
  EXPECT_TRUE(husbando->activeSelf());
  EXPECT_FALSE(story->Complete);

  Hit(Type::Bye);
  EXPECT_TRUE(story->Complete);
  EXPECT_FALSE(husbando->activeSelf());
  EXPECT_FALSE(level->restarting);
}

// The wrong item restarts the level: anything but a stone first, the farewell to the girl.
TEST_F(SlingShotStoryTest, AWrongItemRestartsTheLevel) {
  struct Case {
    std::vector<Type> hits;
    bool crying;
  };
  const Case cases[] = {{{Type::Heart}, false}, {{Type::Bye}, false}, {{Type::Stone, Type::Bye}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hits.back()));
    CancelRestart();
    story->_state = State::Start;
    crying->SetActive(false);
    for (SlingShootable* item : items) {
      item->gameObject()->SetActive(true);
      item->transform()->SetPosition(kPouch);
      item->_isWallHit = false;
      item->_iterator = 0;
      item->ricochetTransform = nullptr;
    }
    for (Type t : c.hits) Hit(t);
    EXPECT_TRUE(level->restarting);
    EXPECT_EQ(crying->activeSelf(), c.crying);
    EXPECT_FALSE(story->Complete);
  }
}

// Each item reports its hit once. The stone that breaks the window clears every bounce in its
// own callback, so it ends hidden at the window; a heart thrown first bounces on before it hides.
TEST_F(SlingShotStoryTest, TheBreakingStoneDoesNotBounceAndEveryItemReportsOnce) {
  Item(Type::Stone)->Launch();
  Step(kFlight - 1);
  EXPECT_TRUE(Item(Type::Stone)->gameObject()->activeSelf());
  Step();
  EXPECT_EQ(hits, std::vector<Type>{Type::Stone});
  EXPECT_FALSE(Item(Type::Stone)->gameObject()->activeSelf());
  EXPECT_LT((Item(Type::Stone)->transform()->position() - kWindow).sqrMagnitude(), 1e-8f);
  for (SlingShootable* item : items) EXPECT_FALSE(item->ricochetTransform) << "no more bounces";

  // A heart with its bounce, thrown at the start of a fresh story: it bounces, then hides.
  story->_state = State::Start;
  CancelRestart();
  hits.clear();
  SlingShootable* heart = Item(Type::Heart);
  heart->ricochetTransform = bounce;
  heart->Launch();
  Step(kFlight);
  EXPECT_EQ(hits, std::vector<Type>{Type::Heart});
  EXPECT_TRUE(heart->gameObject()->activeSelf()) << "bouncing on";
  Step(kFlight / 2);
  EXPECT_LT((heart->transform()->position() - (kWindow + kBounce) * 0.5f).sqrMagnitude(), 0.05f);
  Step(kFlight / 2);
  EXPECT_FALSE(heart->gameObject()->activeSelf());
  EXPECT_LT((heart->transform()->position() - kBounce).sqrMagnitude(), 1e-6f);
  EXPECT_EQ(hits.size(), 1u) << "the bounce reports nothing more";
}

// The pouch: a caught item is out of the player's hands at once, the launching pictures show
// for the delay, then the item flies from the pouch to the window.
TEST_F(SlingShotStoryTest, ThePouchLaunchesWhatItsReceiverCatchesAfterTheDelay) {
  GameObject* idle = Object("Idle");
  GameObject* loaded = Object("Loaded");
  auto* pouch = Object("Pouch", kPouch)->AddComponent<SlingShotReciver>();
  pouch->startDelay = 0.5f;
  pouch->idleObjects.push_back(idle);
  pouch->launchingObjects.push_back(loaded);
  for (SlingShootable* item : items) {
    auto* zone = GameObject::Create("Zone", pouch->transform())->AddComponent<Reciver>();
    zone->transform()->SetPosition(kPouch);
    zone->target = item->gameObject();
    zone->radius = 0.5f;
    pouch->recivers.push_back(zone);
  }
  Step();
  EXPECT_TRUE(idle->activeSelf());
  EXPECT_FALSE(loaded->activeSelf());

  SlingShootable* stone = Item(Type::Stone);
  stone->transform()->SetPosition(kPouch + Vector3{0.2f, 0, 0});
  Step();
  EXPECT_TRUE(loaded->activeSelf());
  EXPECT_FALSE(idle->activeSelf());
  EXPECT_FALSE(stone->GetComponent<TapAndMove>()->enabled());
  EXPECT_FALSE(stone->GetComponent<Tap>()->enabled());
  Step(29);
  EXPECT_FALSE(stone->_moving);
  Step();
  EXPECT_TRUE(stone->_moving) << "half a second after the catch";
  EXPECT_TRUE(idle->activeSelf());
  EXPECT_FALSE(loaded->activeSelf());
  Step(kFlight);
  EXPECT_EQ(hits, std::vector<Type>{Type::Stone});
  EXPECT_EQ(story->_state, State::Girl);
}
