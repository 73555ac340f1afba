#include "engine/data/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

// A ball dropped on a floor falls, bounces back up, and the off-screen frame shows it where the
// physics put it.
TEST_F(RenderFixture, ABouncingBallIsDrawnWherePhysicsPutsIt) {
  world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));  // world units are metres here: 1 unit = 100 pixels
  auto* render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(1080, 1920), true));
  MakeCamera(Color::black());
  auto square = Sprite::Create(Texture2D::Create(100, 100, Color32(255, 255, 255, 255)));

  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -8, 0});
  floor->transform()->SetLocalScale({10, 1, 1});
  floor->AddComponent<SpriteRenderer>()->sprite = square;
  floor->AddComponent<BoxCollider2D>();
  floor->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Static;

  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 4, 0});
  auto* sprite = ball->AddComponent<SpriteRenderer>();
  sprite->sprite = square;
  sprite->color = Color::red();
  ball->AddComponent<CircleCollider2D>()->bounciness = 0.8f;
  ball->AddComponent<Rigidbody2D>();

  std::vector<float> heights;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    heights.push_back(ball->transform()->position().y);
  }
  // The first time it stops falling it is at the floor; later it is higher again.
  size_t bottom = 1;
  while (bottom < heights.size() && heights[bottom] <= heights[bottom - 1]) ++bottom;
  ASSERT_LT(bottom, heights.size());
  EXPECT_LT(heights[bottom - 1], -6.0f);
  EXPECT_GT(*std::max_element(heights.begin() + static_cast<long>(bottom), heights.end()), heights[bottom - 1] + 1.0f);

  Step();
  auto frame = render->target()->ReadPixels();
  Vector3 at = ball->transform()->position();
  int x = 540 + static_cast<int>(at.x * 100), y = 960 + static_cast<int>(at.y * 100);  // rows from the bottom
  Color32 pixel = frame->GetPixel(x, y);

  EXPECT_GT(pixel.r, 200);
  EXPECT_LT(pixel.g, 60);
}
