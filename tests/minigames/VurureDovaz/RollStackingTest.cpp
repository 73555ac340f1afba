/*
 * Tests a stack that grows by one roll each time the receiver meets the top one, until the final
 * trigger caps it with the final object and sets it floating. The receiver and the spawner work in
 * a loop: a receipt makes the spawner copy the template onto the last roll's fix point, and the
 * receiver is then reset and aimed at the new roll. Receive plays one turn of that loop, and Top
 * reads what it left on the stack.
 */
#include "minigames/VurureDovaz/RollStacking.h"

#include "components/receivers/Reciver.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/VurureDovaz/Registration.h"
#include "tests/minigames/MiniGameFixture.h"

using VurureDovaz::InfiniteSpawner;
using VurureDovaz::SpawnRoll;

namespace {
// A kinematic stack with one roll at the origin, whose next roll goes 1 unit above it; a hidden
// piece template with two pictures, the colours red, green and blue, a receiver of radius 0.2
// watching the top roll, and a final trigger.
class RollStackingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterRenderComponents(ComponentRegistry::Instance());  // the copies take the pieces' fields
    RegisterRollStacking(ComponentRegistry::Instance());
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    // Set here because the rise at the end depends on it: a gravity scale of -1 turns -10 into an
    // upward pull of 10.
    Physics2D::SetGravity({0, -10});
    stack = Object("Stack")->transform();
    stackBody = stack->gameObject()->AddComponent<Rigidbody2D>();
    stackBody->bodyType = RigidbodyType2D::Kinematic;
    first = Piece("Roll", stack);
    GameObject* model = Piece("Model", level->transform())->gameObject();
    model->AddComponent<SpriteRenderer>();
    // The template stays hidden, so a copy has to be switched on before it can be seen.
    model->SetActive(false);
    hat = Object("Hat");
    hat->SetActive(false);
    reciver = Object("Reciver", {5, 5, 0})->AddComponent<Reciver>();
    reciver->target = first->gameObject(), reciver->radius = 0.2f;
    finalTrigger = Object("Final")->AddComponent<BaseTrigger>();
    spawner = Object("Spawner")->AddComponent<InfiniteSpawner>();
    spawner->prefab = model->GetComponent<SpawnRoll>(), spawner->reciver = reciver, spawner->startObject = first;
    spawner->parent = stack, spawner->finalTrigger = finalTrigger, spawner->finalObject = hat;
    spawner->sprites = {pictureA, pictureB};
    spawner->colors = {Color::red(), Color::green(), Color::blue()};
    Step();
  }
  SpawnRoll* Piece(const char* name, Transform* parent) {
    GameObject* piece = GameObject::Create(name, parent);
    SpawnRoll* roll = piece->AddComponent<SpawnRoll>();
    GameObject* point = GameObject::Create("FixPoint", piece->transform());
    // Local to the piece, so the fix point moves with it and each roll stacked there sits 1 unit
    // higher than the last.
    point->transform()->SetLocalPosition({0, 1, 0});
    roll->fixPoint = point->transform();
    return roll;
  }
  /// The receiver brought onto the top roll for a frame, as the player's hand would be.
  void Receive() {
    // The target is read afresh at each call, because a receipt changes it. The new roll is 1 unit
    // higher, outside the radius of 0.2, so one call cannot set off a second receipt.
    reciver->transform()->SetPosition(reciver->target->transform()->position());
    Step();
  }
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
  // Relies on new pieces being added as the last child, and on the stack having at least one.
  Transform* Top() const { return stack->GetChild(stack->childCount() - 1); }

  std::shared_ptr<Sprite> pictureA = std::make_shared<Sprite>(), pictureB = std::make_shared<Sprite>();
  Transform* stack = nullptr;
  Rigidbody2D* stackBody = nullptr;
  SpawnRoll* first = nullptr;
  GameObject* hat = nullptr;
  Reciver* reciver = nullptr;
  BaseTrigger* finalTrigger = nullptr;
  InfiniteSpawner* spawner = nullptr;
};
}  // namespace

TEST_F(RollStackingTest, EachReceiptStacksTheNextRollInTheNextColourAndWatchesIt) {
  // The first copy takes the second colour, and the list wraps: red, at index 0, comes third.
  const Color expected[] = {Color::green(), Color::blue(), Color::red()};
  for (int i = 0; i < 3; ++i) {
    Receive();
    ASSERT_EQ(stack->childCount(), i + 2) << "one new roll per receipt";
    Transform* roll = Top();
    EXPECT_TRUE(roll->gameObject()->activeSelf());
    EXPECT_NEAR(roll->position().y, static_cast<float>(i + 1), 1e-5f) << "on the last roll's fix point";
    EXPECT_NEAR(roll->position().x, 0, 1e-5f);
    const SpriteRenderer* picture = roll->GetComponent<SpriteRenderer>();
    EXPECT_EQ(picture->color, expected[i]) << i;
    // Either picture is accepted, since only the colour follows a fixed order.
    EXPECT_TRUE(picture->sprite == pictureA || picture->sprite == pictureB);
    EXPECT_EQ(reciver->target.get(), roll->gameObject());
    EXPECT_FALSE(reciver->Complete) << "reset, ready for the new roll";
    EXPECT_EQ(spawner->_lastObject.get(), roll->GetComponent<SpawnRoll>());
  }
  // The receiver still stands at y 2, where the previous roll is, while the new target is at y 3.
  Step(5);
  EXPECT_EQ(stack->childCount(), 4) << "a roll away from the receiver is not taken";
}

TEST_F(RollStackingTest, TheFinalTriggerPutsTheFinalObjectOnTopAndTheStackRises) {
  Receive();
  Receive();
  Pulse(finalTrigger);
  EXPECT_TRUE(spawner->Complete);
  // The first roll, two received ones and the final object.
  ASSERT_EQ(stack->childCount(), 4);
  EXPECT_EQ(Top()->gameObject()->name, hat->name + "(Clone)");
  EXPECT_TRUE(Top()->gameObject()->activeSelf());
  // Checked before any further frame runs, since the stack starts to rise after that. The last
  // roll is at y 2 and its fix point 1 above it.
  EXPECT_NEAR(Top()->position().y, 3, 1e-5f);
  EXPECT_EQ(stackBody->bodyType, RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(stackBody->gravityScale, -1);
  // Half a second at 10 units per second squared lifts the stack by about 1.25 units.
  Step(30);
  EXPECT_GT(stack->position().y, 1) << "it floats upward";

  // Makes the receiver ready again, so that a missing roll is due to the spawner having ended and
  // not to a receiver still complete.
  reciver->Reset();
  Receive();
  EXPECT_EQ(stack->childCount(), 4) << "a receipt after the end adds no roll";
}

TEST_F(RollStackingTest, ARepeatedCompletionStacksOneFinalObjectOnly) {
  // With Complete staying false, that flag cannot be what stops a second final object; the spawner
  // has to remember by itself that it has stacked one.
  level->complete = true;  // won already: the base ignores the completion, the spawner stays open
  spawner->SetComplete();
  spawner->SetComplete();
  EXPECT_FALSE(spawner->Complete);
  EXPECT_EQ(stack->childCount(), 2) << "the first roll and one final object";

  // Now the completion is accepted, and it must still not add to the object stacked while it was
  // being refused.
  level->complete = false;
  Pulse(finalTrigger);
  spawner->SetComplete();
  EXPECT_TRUE(spawner->Complete);
  EXPECT_EQ(stack->childCount(), 2) << "still one final object";
}
