/*
 * Steps a card game frame by frame and checks the fronts' exit, the backs' growth, three exchanges
 * and the flight of tapped backs. The fixture deals in Build, and the tests read the controller's
 * list of backs through Backs, so a back is known by its place in that list. A test that fires
 * backs first runs PlayThroughExchanges, which steps until they accept taps. Fire completes the
 * Tap component directly, so a test that checks the flight's direction sets the touch position
 * itself.
 */
#include "minigames/CardGame/CardGameController.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "components/input/Registration.h"
#include "components/motion/Registration.h"
#include "components/motion/TriggerMotion.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Image.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
class CardGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    // The backs are copies: their fields go over by the field tables.
    RegisterRenderComponents(ComponentRegistry::Instance());
    RegisterInputMechanics(ComponentRegistry::Instance());
    RegisterMotionComponents(ComponentRegistry::Instance());
    Build();
  }
  /// Four fronts two units apart and the game, started with the next frame.
  void Build() {
    // Build can run several times in one test, so the list and the count start over; the caller
    // destroys the old objects first.
    fronts.clear();
    completions = 0;
    GameObject* o = Object("Cards");
    // Inactive until the fronts, the prefab and the callback are set, so the controller does not
    // start with half its fields.
    o->SetActive(false);
    cards = o->AddComponent<CardGameController>();
    cards->delay = 1;
    for (int i = 0; i < 4; ++i) {
      fronts.push_back(Object("Front", {-3.0f + 2.0f * i, -1, 0}));
      cards->frontCards.push_back(fronts.back()->transform());
    }
    // The back: a picture that the player taps, and the flight that the tap starts.
    GameObject* back = GameObject::Create("Back", o->transform());
    // The template keeps its own inactive flag when its parent is switched on below, so it neither
    // shows nor moves.
    back->SetActive(false);
    back->AddComponent<Image>();
    auto* move = back->AddComponent<MoveObject>();
    move->target = back->AddComponent<Tap>();
    move->speed = 10;
    cards->backCardPrefab = back;
    WinLevelOn(cards);
    // Counts calls instead of setting a flag, so a second completion would show as 2.
    cards->onComplete.Add([this] { ++completions; });
    o->SetActive(true);
  }
  // A snapshot of the list: indices shift once a fired back is dropped, so ask again after each
  // Step.
  std::vector<GameObject*> Backs() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& b : cards->_backCards) out.push_back(b.get());
    return out;
  }
  bool AnyBackTappable() const {
    for (GameObject* b : Backs())
      if (b->GetComponent<Image>()->raycastTarget) return true;
    return false;
  }
  /// Steps until the backs become tappable, noting each exchange as the pair of list positions
  /// that swapped places. One exchange follows another with no frame between them.
  std::vector<std::pair<int, int>> PlayThroughExchanges() {
    std::vector<std::pair<int, int>> exchanges;
    // `last` holds the previous frame's places, `start` those at the beginning of the current
    // exchange.
    std::vector<Vector3> last, start;
    for (int frame = 0; frame < 600 && !(cards->_backCards.size() == 4 && AnyBackTappable()); ++frame) {
      Step();
      const std::vector<GameObject*> backs = Backs();
      if (backs.size() != 4) continue;
      std::vector<Vector3> now;
      for (GameObject* b : backs) now.push_back(b->transform()->localPosition());
      // The first frame with four backs only sets both baselines, so nothing counts as moved in
      // it.
      if (last.empty()) last = start = now;
      std::vector<int> moved;
      for (int i = 0; i < 4; ++i)
        if ((now[i] - last[i]).sqrMagnitude() > 1e-8f) moved.push_back(i);
      last = now;
      if (moved.empty()) continue;
      EXPECT_EQ(moved.size(), 2u);
      if (moved.size() != 2) continue;
      // `moved` fills in ascending order, so the lower index is always first in the pair.
      const auto [a, b] = std::pair{moved[0], moved[1]};
      // An exchange ends when each back stands where the other began: backs 0 and 2, from x -3 and
      // 1, end at 1 and -3. That frame is also the beginning of the next exchange, so its places
      // become the new start.
      if ((now[a] - start[b]).sqrMagnitude() < 1e-8f && (now[b] - start[a]).sqrMagnitude() < 1e-8f) {
        exchanges.push_back({a, b});
        start = now;
      }
    }
    return exchanges;
  }
  void Fire(GameObject* back) { back->GetComponent<Tap>()->SetComplete(); }

  CardGameController* cards = nullptr;
  std::vector<GameObject*> fronts;
  int completions = 0;
};
}  // namespace

TEST_F(CardGameTest, TheFrontsShowForTheDelayThenShrinkAndTheBacksGrowInTheirPlaces) {
  Step(60);  // the delay: one second
  EXPECT_FLOAT_EQ(fronts[0]->transform()->localScale().x, 1);
  Step();
  // Going from 1 to 0 in half a second is 2 per second, hence 2 * kDt in one frame.
  EXPECT_NEAR(fronts[0]->transform()->localScale().x, 1 - 2 * kDt, 1e-4f) << "a half-turn takes half a second";
  Step(29);
  EXPECT_FALSE(fronts[0]->activeSelf());
  ASSERT_EQ(Backs().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Backs()[i]->transform()->parent(), cards->transform());
    EXPECT_LT((Backs()[i]->transform()->position() - fronts[i]->transform()->position()).sqrMagnitude(), 1e-6f);
  }
  EXPECT_NEAR(Backs()[0]->transform()->localScale().x, 2 * kDt, 1e-4f) << "opening in the frame the fronts are gone";
  EXPECT_FALSE(AnyBackTappable());
  Step(29);
  EXPECT_FLOAT_EQ(Backs()[0]->transform()->localScale().x, 1);
}

// Over several deals: three exchanges, each of one of the first two backs with one of the last
// two, and no back tappable before the last one ends.
TEST_F(CardGameTest, ThreeExchangesEachCrossTheHalvesAndOnlyThenAreTheBacksTappable) {
  for (int seed : {1, 2, 3, 7, 42}) {
    SCOPED_TRACE(seed);
    if (seed != 1) {
      // The fronts are not children of the cards' object, so they have to be destroyed separately.
      Object::Destroy(cards->gameObject());
      for (GameObject* front : fronts) Object::Destroy(front);
      Step();
      URandom::Init(seed);
      Build();
    }
    const std::vector<std::pair<int, int>> exchanges = PlayThroughExchanges();
    ASSERT_EQ(exchanges.size(), 3u);
    for (const auto& [a, b] : exchanges) {
      EXPECT_LT(a, 2);
      EXPECT_GE(b, 2);
    }
    // The set drops duplicates, so two backs sharing a place would leave fewer than four values.
    std::set<float> places;
    for (GameObject* back : Backs()) places.insert(back->transform()->position().x);
    EXPECT_EQ(places, (std::set<float>{-3, -1, 1, 3})) << "the backs end on the places of the fronts";
  }
}

TEST_F(CardGameTest, AFiredBackIsTurnedAwayFromTheTouchAndDroppedFromTheTable) {
  PlayThroughExchanges();
  GameObject* back = Backs()[1];
  const Vector3 at = back->transform()->position();
  // The touch has the back's own height, so "away" is exactly to the right and the x of up() is 1.
  GameWindow::lastTouchPosition = Vector3{Screen(at + Vector3{-2, 0, 0}).x, Screen(at).y, 0};  // to its left
  Fire(back);
  Step();
  const std::vector<GameObject*> left = Backs();
  EXPECT_EQ(left.size(), 3u);
  EXPECT_EQ(std::find(left.begin(), left.end(), back), left.end());
  EXPECT_NEAR(back->transform()->up().x, 1, 1e-4f) << "it flies right, away from the finger";
  // Ten frames at speed 10 cover about 1.67 units, enough to pass the 1 checked below.
  Step(10);
  EXPECT_GT(back->transform()->position().x, at.x + 1) << "and keeps flying, forgotten by the game";
  EXPECT_FALSE(cards->Complete);
}

TEST_F(CardGameTest, TheLastBacksSentAwayTogetherCompleteInThatFrameAndOnlyOnce) {
  PlayThroughExchanges();
  Fire(Backs()[0]);
  Fire(Backs()[3]);
  Step();
  EXPECT_EQ(Backs().size(), 2u) << "two in one frame";
  // The two backs left have moved up to indices 0 and 1.
  Fire(Backs()[0]);
  Fire(Backs()[1]);
  Step();
  EXPECT_TRUE(Backs().empty());
  EXPECT_TRUE(cards->Complete);
  Step(5);
  EXPECT_EQ(completions, 1);
}
