/*
 * Moves a brush in world space and checks where its paint lands, both in the texture itself and in
 * the rendered frame. Each Step lets the component turn the brush position into texture
 * coordinates and update the texture, which the picture then shows. Texture reads are compared
 * exactly, while most frame reads go through a small tolerance.
 */
#include "components/effects/TopCustomRenderTex.h"

#include "engine/render/RawImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderTarget.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
constexpr Color32 kCover{128, 128, 128, 255};
constexpr Color32 kPaint{255, 0, 0, 255};

// Alpha is ignored. The channels are promoted to int before subtracting, so a darker minus a
// brighter one does not wrap.
bool Close(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A 4 x 4 unit picture (a 100-unit RawImage scaled by 4) at the centre of a camera-mode canvas,
// drawn into a 1080 x 1920 off-screen frame at 100 pixels a unit, and a brush point.
class TopCustomRenderTexTest : public RenderFixture {
 protected:
  void SetUp() override {
    render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(1080, 1920), true));
    Canvas* canvas = MakeCanvas("Canvas", MakeCamera());
    RectTransform* picture = Ui("Picture", canvas->transform());
    // On screen the picture covers 400 x 400 pixels around (540, 960), that is x 340 to 740 and y
    // 760 to 1160.
    picture->SetLocalScale({4, 4, 1});
    picture->gameObject()->AddComponent<RawImage>();
    texture = CustomRenderTexture::Create(40, 40);
    texture->initializationColor = Color(kCover);
    texture->passes = {{UpdatePassMode::Replace, UpdateZoneShape::Rectangle, Color(kPaint)}};
    brush = GameObject::Create("Brush");
    paint = picture->gameObject()->AddComponent<TopCustomRenderTex>();
    paint->customRenderTexture = texture, paint->points = {brush->transform()}, paint->radius = 0.1f;
  }
  // Advances a frame itself, so a caller that has just moved the brush needs no Step of its own.
  std::shared_ptr<Texture2D> Frame() {
    Step();
    return render->target()->ReadPixels();
  }
  /// The texture pixel under texture coordinates (u, v), v from the top.
  Color32 At(float u, float v) const {
    const Texture2D& t = *texture->texture();
    // GetPixel counts rows from the bottom, so v is flipped: (0.75, 0.25) on 40 x 40 reads column
    // 30, row 39 - 10 = 29. A coordinate of exactly 1 would fall outside, hence the 0.99 used for
    // the corner.
    return t.GetPixel(static_cast<int>(u * t.width()), t.height() - 1 - static_cast<int>(v * t.height()));
  }

  RenderSystem* render = nullptr;
  std::shared_ptr<CustomRenderTexture> texture;
  GameObject* brush = nullptr;
  TopCustomRenderTex* paint = nullptr;
};
}  // namespace

TEST_F(TopCustomRenderTexTest, PaintsUnderItsPointOnTheShownPicture) {
  brush->transform()->SetPosition({1, 1, 0});  // half of the half-size right and up
  auto frame = Frame();
  EXPECT_EQ(paint->GetComponent<RawImage>()->texture, texture->texture());
  // One unit of a 4-unit picture is a quarter: u = 0.5 + 0.25 and v = 0.5 - 0.25, as v runs
  // downwards.
  EXPECT_EQ(At(0.75f, 0.25f), kPaint);
  EXPECT_EQ(At(0.25f, 0.75f), kCover);
  // The brush is 100 pixels right of and above the centre. The two grey samples below would catch
  // a picture drawn upside down or mirrored.
  EXPECT_TRUE(Close(frame->GetPixel(640, 1060), kPaint)) << "on screen under the brush";
  EXPECT_TRUE(Close(frame->GetPixel(440, 860), kCover));
  EXPECT_TRUE(Close(frame->GetPixel(640, 860), kCover));

  brush->transform()->SetPosition({0, 0, 0});  // the centre: (0.5, 0.5)
  Step();
  EXPECT_EQ(At(0.5f, 0.5f), kPaint);
  brush->transform()->SetPosition({2, 2, 0});  // half the scale right and up: the corner (1, 0)
  Step();
  EXPECT_EQ(At(0.99f, 0.0f), kPaint);
  EXPECT_EQ(At(0.75f, 0.25f), kPaint) << "painting accumulates";
}

TEST_F(TopCustomRenderTexTest, ReinitialisedEveryFrameOnlyTheCurrentZoneShows) {
  paint->initEveryFrame = true;
  brush->transform()->SetPosition({1, 1, 0});
  Step();
  brush->transform()->SetPosition({-1, -1, 0});
  // This second frame starts again from the cover colour, so the mark made at (1, 1) must be gone.
  auto frame = Frame();
  EXPECT_EQ(At(0.75f, 0.25f), kCover);
  EXPECT_EQ(At(0.25f, 0.75f), kPaint);
  EXPECT_TRUE(Close(frame->GetPixel(440, 860), kPaint));
  EXPECT_TRUE(Close(frame->GetPixel(640, 1060), kCover));
}

TEST_F(TopCustomRenderTexTest, AZeroScaleDrawsNothing) {
  // The brush position is relative to the picture's size, which is zero here on one axis and then
  // on both. The brush sits at the centre, where a picture of normal scale would be painted.
  for (Vector3 scale : {Vector3{0, 4, 1}, Vector3{0, 0, 1}}) {
    paint->transform()->SetLocalScale(scale);
    brush->transform()->SetPosition({0, 0, 0});
    Step();
    for (float u : {0.1f, 0.5f, 0.9f})
      for (float v : {0.1f, 0.5f, 0.9f}) EXPECT_EQ(At(u, v), kCover) << scale.x << " " << scale.y;
  }
}
