// Sprites with a source drawn again for the size they cover on screen, checked on frames of the
// software renderer.

#include "engine/render/Sprite.h"

#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kBackground{25, 51, 76, 255};

// An opaque checkerboard of single pixels at any size: drawn unscaled it stays pure black and
// white, pixel against pixel; any resampling on the way to the screen mixes them into greys.
class Checkers : public SpriteSource {
 public:
  std::shared_ptr<Texture2D> Draw(int width, int height) const override {
    auto picture = Paint(width, height);
    drawn.push_back({width, height});
    made.push_back(picture);
    return picture;
  }
  static std::shared_ptr<Texture2D> Paint(int width, int height) {
    auto picture = Texture2D::Create(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) picture->SetPixel(x, y, (x + y) % 2 ? kWhite : kBlack);
    return picture;
  }
  /// The pictures drawn that are still kept somewhere, of the sizes `keep` accepts.
  template <class Keep>
  int Alive(Keep keep) const {
    int n = 0;
    for (const auto& w : made)
      if (auto t = w.lock(); t && keep(Vector2Int{t->width(), t->height()})) ++n;
    return n;
  }

  mutable std::vector<Vector2Int> drawn;
  mutable std::vector<std::weak_ptr<Texture2D>> made;
};

// Whether `size` is one of the quarter-octave copies of a `base`-pixel picture.
bool IsStep(Vector2Int size, Vector2Int base) {
  for (int step = -12; step <= 12; ++step) {
    const float k = std::exp2(static_cast<float>(step) / 4.0f);
    if (size == Vector2Int{static_cast<int>(std::lround(float(base.x) * k)), static_cast<int>(std::lround(float(base.y) * k))})
      return true;
  }
  return false;
}

class SpriteCoveringTest : public RenderFixture {
 protected:
  // Half the reference size: canvas units and world units land on fractional pixels.
  SpriteCoveringTest() {
    render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(540, 960), true));
    camera = MakeCamera(kBackground);
    canvas = MakeCanvas("Canvas", camera);
  }
  std::shared_ptr<Sprite> Checkered(int width, int height) {
    auto sprite = Sprite::Create(Checkers::Paint(width, height));
    sprite->source = source;
    return sprite;
  }
  SpriteRenderer* SpriteAt(Vector2 position, Vector2 scale, std::shared_ptr<Sprite> sprite) {
    GameObject* o = GameObject::Create("Sprite");
    o->transform()->SetPosition(position);
    o->transform()->SetLocalScale({scale.x, scale.y, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }
  Image* ImageAt(Vector2 position, Vector2 size, std::shared_ptr<Sprite> sprite) {
    auto* image = Ui("Image", canvas->transform(), position, size)->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    return image;
  }

  struct Drawn {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // the picture's pixels, inclusive
    int mixed = 0;       // neither the background nor a checker's black or white
    int unmatched = 0;   // a checker pixel beside one of its own colour
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
  };
  Drawn Frame() {
    Step();
    auto frame = render->target()->ReadPixels();
    Drawn d;
    auto checker = [](Color32 c) { return c == kBlack || c == kWhite; };
    for (int y = 0; y < frame->height(); ++y) {
      for (int x = 0; x < frame->width(); ++x) {
        const Color32 c = frame->GetPixel(x, y);
        if (c == kBackground) continue;
        if (!checker(c)) {
          ++d.mixed;
          continue;
        }
        d.x0 = std::min(d.x0, x), d.y0 = std::min(d.y0, y), d.x1 = std::max(d.x1, x), d.y1 = std::max(d.y1, y);
        if (x > 0 && frame->GetPixel(x - 1, y) == c) ++d.unmatched;
        if (y > 0 && frame->GetPixel(x, y - 1) == c) ++d.unmatched;
      }
    }
    return d;
  }

  std::shared_ptr<Checkers> source = std::make_shared<Checkers>();
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(SpriteCoveringTest, AStillPictureIsDrawnAtItsSizeOnScreenAndCopiedUnscaled) {
  // 50 target pixels per world unit; half a target pixel per canvas unit.
  struct Case {
    const char* what;
    bool image;
    Vector2 position;       // canvas units for images, world units for sprites
    Vector2 sizeOrScale;    // an image's rect, a sprite's scale
    Vector2Int picture;     // the sprite's pixels
    bool preserveAspect;
    Vector2 onScreen;       // the unrounded size on the target
  };
  const Case cases[] = {
      {"image", true, {10.3f, -20.6f}, {123.4f, 77.7f}, {64, 64}, false, {61.7f, 38.85f}},
      {"image on whole canvas units", true, {-40, 30}, {300, 200}, {64, 64}, false, {150, 100}},
      {"image keeping its picture's aspect", true, {3.3f, 7.1f}, {201, 301}, {100, 50}, true, {100.5f, 50.25f}},
      {"sprite", false, {0.123f, -0.456f}, {1.37f, 1.37f}, {100, 100}, false, {68.5f, 68.5f}},
      {"sprite scaled unevenly", false, {-1.017f, 2.291f}, {0.713f, 2.31f}, {100, 60}, false, {35.65f, 69.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    source->drawn.clear();
    auto sprite = Checkered(c.picture.x, c.picture.y);
    GameObject* object;
    if (c.image) {
      Image* image = ImageAt(c.position, c.sizeOrScale, sprite);
      image->preserveAspect = c.preserveAspect;
      object = image->gameObject();
    } else {
      object = SpriteAt(c.position, c.sizeOrScale, sprite)->gameObject();
    }
    const Drawn d = Frame();
    EXPECT_EQ(d.mixed, 0) << "resampled on the way";
    EXPECT_EQ(d.unmatched, 0) << "resampled on the way";
    ASSERT_EQ(source->drawn.size(), 1u) << "one copy";
    EXPECT_EQ(source->drawn[0], (Vector2Int{d.width(), d.height()})) << "the copy covers the target pixel for pixel";
    EXPECT_LE(std::fabs(d.width() - c.onScreen.x), 1.0f) << d.width();
    EXPECT_LE(std::fabs(d.height() - c.onScreen.y), 1.0f) << d.height();
    Object::Destroy(object);
    Step();
  }
}

TEST_F(SpriteCoveringTest, ASizeThatMovesIsDrawnFromTheStepsUntilItHoldsAgain) {
  auto sprite = Checkered(100, 100);
  SpriteRenderer* r = SpriteAt({0.31f, 0.17f}, {1, 1}, sprite);
  // A scale tween over a second: 50 to about 100 target pixels.
  for (int frame = 0; frame < 60; ++frame) {
    const float s = 1.0f + frame / 60.0f;
    r->transform()->SetLocalScale({s, s, 1});
    Frame();
  }
  ASSERT_GE(source->drawn.size(), 1u);
  EXPECT_EQ(source->drawn[0], (Vector2Int{50, 50})) << "still when first shown: drawn at its size";
  for (size_t i = 1; i < source->drawn.size(); ++i)
    EXPECT_TRUE(IsStep(source->drawn[i], {100, 100})) << source->drawn[i].x << " x " << source->drawn[i].y;
  EXPECT_LE(source->drawn.size(), 1u + 4u) << "at most the four steps of the octave passed";

  const size_t tweened = source->drawn.size();
  for (int frame = 1; frame < Sprite::kSettleFrames; ++frame) Frame();
  EXPECT_EQ(source->drawn.size(), tweened) << "still on the steps while it may move on";
  const Drawn settled = Frame();
  ASSERT_EQ(source->drawn.size(), tweened + 1) << "held still: drawn at its size once more";
  EXPECT_EQ(settled.mixed, 0);
  EXPECT_EQ(settled.unmatched, 0);
  EXPECT_EQ(source->drawn.back(), (Vector2Int{settled.width(), settled.height()}));
}

TEST_F(SpriteCoveringTest, OneSpriteAtManySizesKeepsAFewCopiesAndMakesNoneEveryFrame) {
  // Stretched to another aspect on screen, so that copies at exact sizes never pass for steps.
  auto sprite = Checkered(100, 60);
  auto exact = [](Vector2Int size) { return !IsStep(size, {100, 60}); };
  std::vector<GameObject*> shown;
  auto show = [&](float firstScale) {
    for (int i = 0; i < 8; ++i) {
      const float s = firstScale + 0.07f * float(i);
      shown.push_back(SpriteAt({-4.0f + float(i), 0.0f}, {s, 1.4f * s}, sprite)->gameObject());
    }
  };
  show(0.61f);
  Frame();
  const size_t first = source->drawn.size();
  EXPECT_EQ(source->Alive(exact), Sprite::kExactCopies) << "the rest from the steps";
  Frame();
  Frame();
  EXPECT_EQ(source->drawn.size(), first) << "no copy made again while they are shown";

  // Other sizes once those are gone: the copies nobody shows make room.
  for (GameObject* o : shown) Object::Destroy(o);
  shown.clear();
  show(0.63f);
  Frame();
  Frame();
  EXPECT_EQ(source->Alive(exact), Sprite::kExactCopies);
  EXPECT_GT(source->drawn.size(), first);
}
}  // namespace
