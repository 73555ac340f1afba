#include "minigames/PinBoard/PinBoardController.h"

#include <vector>

#include "components/input/TapAndMove.h"
#include "components/receivers/MultyReciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A board 6 x 4 units around the origin, three objects below it and three pins on it; every pin
// may take every object.
class PinBoardTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    GameObject* root = Object("Board");
    root->SetActive(false);
    board = root->AddComponent<PinBoardController>();
    board->boardWidth = 6;
    board->boardHeight = 4;
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Object("Photo", {-2.0f + 2 * i, -5, 0});
      objects.push_back(o->AddComponent<TapAndMove>());
      objects.back()->returnToStartAfterUntup = true;
      board->objects.emplace_back(objects.back());
    }
    for (int i = 0; i < 3; ++i) {
      auto* pin = Object("Pin", kPins[i])->AddComponent<MultyReciverOr>();
      pin->radius = 0.5f;
      for (TapAndMove* o : objects) pin->targets.emplace_back(o->gameObject());
      pins.push_back(pin);
      board->pinRecivers.emplace_back(pin);
    }
    root->SetActive(true);
    Step();
  }
  void Place(int object, Vector3 at) { objects[static_cast<size_t>(object)]->transform()->SetPosition(at); }
  std::vector<GameObject*> Targets(int pin) const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& t : pins[static_cast<size_t>(pin)]->targets) out.push_back(t.get());
    return out;
  }
  GameObject* Photo(int i) const { return objects[static_cast<size_t>(i)]->gameObject(); }

  static constexpr Vector3 kPins[] = {{2.8f, 0, 0}, {0, 1, 0}, {-2, 1, 0}};
  PinBoardController* board = nullptr;
  std::vector<TapAndMove*> objects;
  std::vector<MultyReciverOr*> pins;
};

TEST_F(PinBoardTest, TheBoardIsStrictlyInsideItsRectangle) {
  const struct {
    Vector3 at;
    bool on;
  } cases[] = {{{0, 0, 0}, true}, {{2.99f, 1.99f, 0}, true}, {{3, 0, 0}, false}, {{0, -2, 0}, false}, {{-3.01f, 0, 0}, false}};
  for (const auto& c : cases) {
    Place(0, c.at);
    EXPECT_EQ(board->CheckTransformOnBoard(*Photo(0)->transform()), c.on) << c.at.x << ", " << c.at.y;
  }
}

// A pin looks for its objects only while its own object lies on the board.
TEST_F(PinBoardTest, AnObjectJustOffTheBoardIsNotTakenByItsPinEvenOnThePin) {
  Place(0, {3.1f, 0, 0});  // within the pin's reach, but 0.1 off the board
  Step(3);
  EXPECT_FALSE(pins[0]->enabled());
  EXPECT_FALSE(pins[0]->Complete);
  Place(0, {2.95f, 0, 0});
  Step(3);
  EXPECT_TRUE(pins[0]->Complete);
  // Pinned: the object stays, its drag is off, and so is its pin.
  EXPECT_FALSE(objects[0]->returnToStartAfterUntup);
  EXPECT_FALSE(objects[0]->enabled());
  EXPECT_FALSE(pins[1]->Complete);
}

TEST_F(PinBoardTest, AnObjectAPinStartsPullingInIsNoOtherPinsAnyMore) {
  Place(0, {1, -1.5f, 0});  // object 0 on the board switches pin 0 on
  Place(2, kPins[0]);       // and pin 0 takes object 2
  Step(2);
  EXPECT_TRUE(pins[0]->Complete);
  EXPECT_EQ(Targets(0), (std::vector<GameObject*>{Photo(0), Photo(1), Photo(2)}));
  EXPECT_EQ(Targets(1), (std::vector<GameObject*>{Photo(0), Photo(1)}));
  EXPECT_EQ(Targets(2), (std::vector<GameObject*>{Photo(0), Photo(1)}));
  // Object 2 on pin 2 with pin 2 switched on: nothing.
  Place(2, kPins[2]);
  Step(3);
  EXPECT_TRUE(pins[2]->enabled());
  EXPECT_FALSE(pins[2]->Complete);
}

TEST_F(PinBoardTest, ACompletedPinTakesNothingMoreThoughTheBoardSwitchesItOnAgain) {
  Place(0, kPins[0]);
  Step(2);
  ASSERT_TRUE(pins[0]->Complete);
  Step();
  EXPECT_TRUE(pins[0]->enabled());  // object 0 is still on the board
  EXPECT_FALSE(objects[0]->enabled());
  int takes = 0;
  pins[0]->onStartMagneting.Add([&](GameObject*) { ++takes; });
  Place(1, kPins[0] + Vector3{0.2f, 0, 0});
  Step(3);
  EXPECT_EQ(takes, 0);
  EXPECT_EQ(Targets(1), (std::vector<GameObject*>{Photo(1), Photo(2)}));  // only object 0 went
  EXPECT_TRUE(objects[1]->enabled());
}
}  // namespace
