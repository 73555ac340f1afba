/*
 * Checks that the demo scene outlives a scene load and gives way once another camera appears.
 */
#include "app/DemoScene.h"

#include "engine/render/Camera.h"
#include "tests/support/WorldFixture.h"

namespace {
class DemoSceneTest : public WorldFixture {};

TEST_F(DemoSceneTest, StaysAcrossSceneLoadsUntilAGameCameraArrives) {
  BuildDemoScene();
  world.LoadScene(1);
  Step(2);
  ASSERT_NE(Camera::main(), nullptr) << "the demo survived the scene load";
  // A Ref, because it tests false after its object is destroyed, where a raw pointer would dangle.
  Ref<GameObject> demo = Camera::main()->transform()->root()->gameObject();

  Camera* game = GameObject::Create("Game Camera")->AddComponent<Camera>();
  Step(2);
  EXPECT_FALSE(demo) << "the demo made way";
  EXPECT_EQ(Camera::main(), game);
}
}  // namespace
