#include "minigames/TextureEraser/TextureEraser.h"

#include <utility>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/RawImage.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr Color32 kPaint{200, 120, 40, 255}, kErased{0, 0, 0, 0};

// A 40 x 20 opaque picture under a 4 x 2 unit collider at the origin: 10 texture pixels a unit,
// pixel (px, py) under the world point (-2 + px / 10, -1 + py / 10).
class TextureEraserTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    picture = Texture2D::Create(40, 20, kPaint);
    GameObject* card = Object("Card");
    auto* box = card->AddComponent<BoxCollider2D>();
    box->size = {4, 2};
    box->isTrigger = true;
    collider = box;
    image = card->AddComponent<RawImage>();
    eraser = card->AddComponent<TextureEraser>();
    eraser->image = image;
    eraser->mainSprite = Sprite::Create(picture);
    eraser->radius = 3;
    Step();
  }
  static Vector3 AtPixel(float px, float py) { return {-2 + px / 10, -1 + py / 10, 0}; }
  Color32 Pixel(int x, int y) const { return image->texture->GetPixel(x, y); }
  int ErasedCount() const {
    int n = 0;
    for (const Color32& c : image->texture->GetPixels32()) n += c == kErased;
    return n;
  }

  std::shared_ptr<Texture2D> picture;
  Collider2D* collider = nullptr;
  RawImage* image = nullptr;
  TextureEraser* eraser = nullptr;
};
}  // namespace

TEST_F(TextureEraserTest, ShowsACopyOfTheWholePicture) {
  ASSERT_TRUE(image->texture);
  EXPECT_NE(image->texture.get(), picture.get());
  EXPECT_EQ(image->texture->width(), 40);
  EXPECT_EQ(image->texture->height(), 20);
  EXPECT_EQ(image->texture->GetPixels32(), picture->GetPixels32());
  eraser->UpdateTexture(*collider, {0, 0});
  EXPECT_EQ(picture->GetPixel(20, 10), kPaint);  // the sprite's own texture is left alone
}

// The disc's box excludes its upper ends: radius pixels left and below, radius - 1 right and above.
TEST_F(TextureEraserTest, TheDiscReachesFurtherLeftAndDownThanRightAndUp) {
  const Vector3 centre = AtPixel(20.5f, 10.5f);
  eraser->UpdateTexture(*collider, {centre.x, centre.y});
  const std::vector<std::pair<std::pair<int, int>, bool>> cases{
      {{20, 10}, true}, {{17, 10}, true}, {{16, 10}, false}, {{22, 10}, true}, {{23, 10}, false}, {{20, 7}, true},
      {{20, 6}, false}, {{20, 12}, true}, {{20, 13}, false}, {{18, 8}, true},  {{17, 7}, false},  // 3 and 3 away:
                                                                                                  // outside the radius
  };
  for (const auto& [at, erased] : cases)
    EXPECT_EQ(Pixel(at.first, at.second) == kErased, erased) << at.first << "," << at.second;
}

TEST_F(TextureEraserTest, ErasingNearACornerIsClippedAtTheBorder) {
  const Vector3 corner = AtPixel(0.5f, 19.5f);
  eraser->UpdateTexture(*collider, {corner.x, corner.y});
  // What is left of the disc about (0, 19): columns 0..2 of rows 16..19, within 3 of it.
  EXPECT_EQ(Pixel(0, 19), kErased);
  EXPECT_EQ(Pixel(2, 19), kErased);
  EXPECT_EQ(Pixel(0, 16), kErased);
  EXPECT_EQ(Pixel(3, 19), kPaint);
  EXPECT_EQ(ErasedCount(), 10);
}

// A finger followed on the card rubs it away under the finger every frame, whether it pressed on
// the card or slid onto it; let go, it erases nothing more.
TEST_F(TextureEraserTest, AFollowedFingerErasesWhereItMoves) {
  for (bool slide : {false, true}) {
    SCOPED_TRACE(slide ? "slid on" : "pressed");
    Down(0, AtPixel(5.5f, 10.5f));
    Step();
    event.pointerId = 0;
    slide ? eraser->OnPointerEnter(event) : eraser->OnPointerDown(event);
    Step();
    EXPECT_EQ(Pixel(5, 10), kErased);
    Move(0, AtPixel(30.5f, 10.5f));
    Step();
    EXPECT_EQ(Pixel(30, 10), kErased);
    eraser->OnPointerUp(event);
    EXPECT_EQ(eraser->touchId, -1);
    Move(0, AtPixel(15.5f, 10.5f));
    Step();
    EXPECT_EQ(Pixel(15, 10), kPaint);
    Up(0);
    Step(2);
  }
}

TEST_F(TextureEraserTest, AWonOrRestartingLevelErasesNothing) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "restarting");
    level->complete = won, level->restarting = !won;
    Down(0, AtPixel(5.5f, 10.5f));
    Step();
    event.pointerId = 0;
    eraser->OnPointerDown(event);
    EXPECT_EQ(eraser->touchId, -1);
    eraser->touchId = 0;  // followed from before the level ended
    Step();
    EXPECT_EQ(ErasedCount(), 0);
    eraser->ClearState();
    Up(0);
    Step(2);
  }
}
