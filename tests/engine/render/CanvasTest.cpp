#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
class CanvasTest : public RenderFixture {};

struct ScreenCase {
  int width, height;
  float match;
  float expectedScale;
  Vector2 expectedCanvasSize;
};

TEST_F(CanvasTest, ScalerKeepsTheReferenceResolutionOnAnyScreen) {
  const ScreenCase cases[] = {
      {1080, 1920, 0, 1.0f, {1080, 1920}},
      {540, 960, 0, 0.5f, {1080, 1920}},         // the default window
      {1080, 2400, 0, 1.0f, {1080, 2400}},       // a taller phone, matched by width
      {1080, 2400, 1, 1.25f, {864, 1920}},       // the same, matched by height
      {2160, 1920, 0.5f, 1.41421f, {1527.35f, 1357.65f}},  // halfway, in log space
  };
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    Screen::width = c.width;
    Screen::height = c.height;
    scaler->matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f);
    EXPECT_TRUE(Near(canvas->rectTransform()->rect().size(), c.expectedCanvasSize, 0.05f))
        << testing::PrintToString(canvas->rectTransform()->rect().size());
  }
}

TEST_F(CanvasTest, OverlayCanvasUnitsLandOnScreenPixels) {
  Screen::width = 540;
  Screen::height = 960;
  Canvas* canvas = MakeCanvas("Overlay");
  RectTransform* button = Ui("Button", canvas->transform(), {100, 0}, {200, 80});
  button->SetAnchorMin({0.5f, 1});
  button->SetAnchorMax({0.5f, 1});
  button->SetAnchoredPosition({100, -40});
  // Canvas units are half a pixel: the button's centre is 50 px right of centre, 20 px down.
  EXPECT_TRUE(Near(button->position(), {320, 940, 0})) << testing::PrintToString(button->position());
  EXPECT_TRUE(Near(canvas->WorldToScreen() * Vector2(button->position()), {320, 940}));
}

TEST_F(CanvasTest, CameraCanvasSharesWorldSpaceWithSprites) {
  Camera* camera = MakeCamera();
  camera->transform()->SetPosition({3, -2, -10});
  Canvas* canvas = MakeCanvas("Canvas", camera);
  RectTransform* top = Ui("Top", canvas->transform(), {0, 960}, {10, 10});  // the top edge's middle
  Vector3 screen = camera->WorldToScreenPoint(top->position());
  EXPECT_TRUE(Near(Vector2(screen), {540, 1920})) << testing::PrintToString(screen);
  EXPECT_NEAR(screen.z, 10.0f, 1e-4f) << "planeDistance in front of the camera";
  // One canvas unit is one pixel here, and a hundredth of a world unit.
  EXPECT_TRUE(Near(top->position(), {3, 7.6f, 0}));
}

// Whatever scale a nested canvas or a parent has, the unit is the root canvas's; off any canvas
// it is 1, so the same code measures world-unit scenes too.
TEST_F(CanvasTest, CanvasUnitScaleIsTheRootCanvasesWorldScale) {
  Canvas* canvas = MakeCanvas("Canvas", MakeCamera());
  Canvas::ForceUpdateCanvases();
  RectTransform* panel = Ui("Panel", canvas->transform());
  panel->SetLocalScale({2, 2, 1});
  RectTransform* inner = Ui("Inner", panel);
  inner->gameObject()->AddComponent<Canvas>();
  RectTransform* piece = Ui("Piece", inner);
  EXPECT_NEAR(CanvasUnitScale(piece->gameObject()), 0.01f, 1e-6f);
  EXPECT_NEAR(CanvasUnitScale(canvas->gameObject()), 0.01f, 1e-6f);
  EXPECT_EQ(CanvasUnitScale(GameObject::Create("Sprite")), 1.0f);
}

struct CameraCase {
  Vector3 world;
  Vector2 screen;
};

TEST_F(CanvasTest, CameraConvertsBetweenWorldScreenAndViewport) {
  Camera* camera = MakeCamera();
  camera->transform()->SetPosition({1, 2, -10});
  const CameraCase cases[] = {
      {{1, 2, 0}, {540, 960}},           // the camera's centre
      {{1, 11.6f, 0}, {540, 1920}},      // orthographicSize above it: the top edge
      {{-4.4f, -7.6f, 0}, {0, 0}},       // the bottom-left corner (aspect 9:16)
      {{2, 2, 0}, {640, 960}},           // 100 pixels per unit
  };
  for (const CameraCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.world));
    Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_TRUE(Near(Vector2(s), c.screen, 0.01f)) << testing::PrintToString(s);
    EXPECT_NEAR(s.z, 10.0f, 1e-4f);
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(s), c.world, 1e-4f));
    Vector3 v = camera->WorldToViewportPoint(c.world);
    EXPECT_TRUE(Near(Vector2(v), {c.screen.x / 1080, c.screen.y / 1920}, 1e-5f));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(v), c.world, 1e-4f));
  }
  // A quarter turn of the camera turns the picture the other way.
  camera->transform()->SetEulerAngles({0, 0, 90});
  EXPECT_TRUE(Near(Vector2(camera->WorldToScreenPoint({2, 2, 0})), {540, 860}, 0.01f));
}

TEST_F(CanvasTest, MainCameraIsTheFirstLiveOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera();
  Camera* second = MakeCamera();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  Object::Destroy(second->gameObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}
}  // namespace
