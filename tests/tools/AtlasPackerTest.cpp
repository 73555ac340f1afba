/*
 * Checks the atlas packer from its smallest part to the finished tool. The first tests place bare
 * rectangles, then pack whole pictures and read the resulting texture back pixel by pixel; later
 * ones cover trimming and the pixel helpers by themselves. The last test runs the atlas program on
 * PNG files and loads its output through Resources, so it also covers the sheet format shared by
 * the tool and the game. Pixel row 0 is the bottom row throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/Texture2D.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempAssetRoots.h"
#include "tools/atlas/SpAtlas.h"

namespace {
constexpr Color32 kClear{0, 0, 0, 0};

// Sets the size directly, with no pixels behind it, so that placement is tested apart from
// trimming and padding.
SpRect Box(int w, int h) {
  SpRect r;
  r.Source = std::make_shared<SpSource>();
  r.W = w, r.H = h;
  return r;
}

// A w x h picture of `c` inside `margin` transparent pixels.
SpPixels Picture(int w, int h, Color32 c, int margin = 0) {
  SpPixels p(w + 2 * margin, h + 2 * margin);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.SetPixel(x + margin, y + margin, c);
  return p;
}

TEST(AtlasPacker, PlacesFirstFitAndStopsAtTheFirstRectangleThatDoesNotFit) {
  // The 64 x 64 box takes rows 0 to 63, which leaves a strip 32 high at the top; the second box
  // therefore lands at (0, 64).
  SpMaxRects area(64, 96);
  std::vector<SpRect> rects{Box(64, 64), Box(32, 32)};
  ASSERT_TRUE(area.TryPack(rects));
  EXPECT_EQ(std::pair(rects[0].X, rects[0].Y), std::pair(0, 0));
  EXPECT_EQ(std::pair(rects[1].X, rects[1].Y), std::pair(0, 64));

  SpMaxRects small(64, 64);
  // Once the 32 x 32 box is placed, no 64 x 64 space is left. The 8 x 8 box would still fit, so
  // its untouched position shows that packing stopped at the failure.
  std::vector<SpRect> more{Box(32, 32), Box(64, 64), Box(8, 8)};
  EXPECT_FALSE(small.TryPack(more));
  EXPECT_EQ(std::pair(more[0].X, more[0].Y), std::pair(0, 0)) << "placed before the failure, stays placed";
  EXPECT_EQ(std::pair(more[2].X, more[2].Y), std::pair(0, 0)) << "after it, not tried";
}

TEST(AtlasPacker, PacksEverySourceWithoutOverlapsAndFillsThePaddingByStyle) {
  SpAtlas atlas;
  atlas.Identifier = "Test";
  atlas.DefaultPadSize = 2;
  std::vector<SpPixels> pictures;
  const SpPadStyle styles[] = {SpPadStyle::Transparent, SpPadStyle::Clamp, SpPadStyle::Repeat};
  // The style goes by i % 3 and the margin by i % 2, so twelve pictures cover each pairing of
  // style and margin twice.
  for (int i = 0; i < 12; ++i) {
    auto source = std::make_shared<SpSource>();
    source->Identifier = "p" + std::to_string(i);
    source->Trim = true;
    source->PadSize = atlas.DefaultPadSize;
    source->PadStyle = styles[i % 3];
    atlas.Sources.push_back(source);
    // Sizes of every shape; a transparent margin that trimming removes.
    SpPixels p = Picture(8 + 7 * i, 40 - 3 * i, {uint8_t(20 * i), 100, 200, 255}, i % 2 ? 3 : 0);
    p.SetPixel(i % 2 ? 3 : 0, i % 2 ? 3 : 0, {255, 0, 0, 255});  // a marked corner, bottom left
    pictures.push_back(p);
  }
  std::string error;
  ASSERT_TRUE(PackAtlas(atlas, pictures, 1024, error)) << error;
  ASSERT_EQ(atlas.Sprites.size(), 12u);
  ASSERT_TRUE(atlas.Texture);
  EXPECT_EQ(atlas.Texture->width(), atlas.Width);
  EXPECT_FALSE(atlas.Dirty);
  const SpPixels packed(*atlas.Texture);
  for (size_t i = 0; i < atlas.Sprites.size(); ++i) {
    const SpSprite& s = atlas.Sprites[i];
    SCOPED_TRACE(s.name);
    // The picture's number comes from the sprite's name, "p7" giving 7, so the checks do not
    // depend on the order of the packed sprites.
    const int n = std::stoi(s.name.substr(1));
    EXPECT_EQ(std::pair(s.rect.w, s.rect.h), std::pair(8 + 7 * n, 40 - 3 * n)) << "trimmed to the visible pixels";
    EXPECT_TRUE(s.rect.x >= 2 && s.rect.y >= 2 && s.rect.x + s.rect.w + 2 <= atlas.Width &&
                s.rect.y + s.rect.h + 2 <= atlas.Height);
    for (size_t j = 0; j < i; ++j) {  // padded boxes never overlap
      const SpRegion& o = atlas.Sprites[j].rect;
      // Each box is widened by its padding of 2 on every side. Widened boxes may touch, so two
      // pictures must be at least 4 pixels apart along x or y.
      EXPECT_FALSE(s.rect.x - 2 < o.x + o.w + 2 && o.x - 2 < s.rect.x + s.rect.w + 2 && s.rect.y - 2 < o.y + o.h + 2 &&
                   o.y - 2 < s.rect.y + s.rect.h + 2)
          << "overlaps " << atlas.Sprites[j].name;
    }
    EXPECT_EQ(packed.GetPixel(s.rect.x, s.rect.y), (Color32{255, 0, 0, 255})) << "the picture, the right way up";
    // Below the marked corner, in the padding: transparent, the edge repeated, or the far
    // side of the picture (its top row) tiled in.
    const Color32 below = packed.GetPixel(s.rect.x, s.rect.y - 1);
    // The mark is on the bottom row only, so a tiled picture shows its plain body colour just
    // below the mark.
    const Color32 body{uint8_t(20 * n), 100, 200, 255};
    switch (styles[n % 3]) {
      case SpPadStyle::Transparent: EXPECT_EQ(below, kClear); break;
      case SpPadStyle::Clamp: EXPECT_EQ(below, (Color32{255, 0, 0, 255})); break;
      case SpPadStyle::Repeat: EXPECT_EQ(below, body); break;
    }
  }

  // Even the first picture, 8 x 40, is taller than 32.
  atlas.Width = atlas.Height = 0;
  EXPECT_FALSE(PackAtlas(atlas, pictures, 32, error));
  EXPECT_NE(error.find("do not fit"), std::string::npos) << error;
}

TEST(AtlasPacker, TrimKeepsThePivotOnItsPixelAndShrinksTheBorder) {
  SpRect rect;
  rect.Source = std::make_shared<SpSource>();
  rect.Source->Trim = true;
  rect.Source->PadSize = 1;
  rect.Pixels = Picture(10, 20, {1, 2, 3, 255}, 5);  // 20 x 30 with 5 clear pixels around
  rect.Pivot = {0.5f, 0.5f};                         // pixel (10, 15)
  // Trimming takes 5 off each border side and stops at zero: 8 becomes 3, 3 and 0 become 0, and 6
  // becomes 1. The pivot moves from pixel (10, 15) to (5, 10), still the middle of the 10 x 20
  // picture.
  rect.Border = {8, 3, 0, 6};
  rect.Trim();
  EXPECT_EQ(std::pair(rect.Pixels.width, rect.Pixels.height), std::pair(10, 20));
  EXPECT_EQ(std::pair(rect.W, rect.H), std::pair(12, 22)) << "the padding on both sides";
  EXPECT_TRUE(std::fabs(rect.Pivot.x - 0.5f) < 1e-6f && std::fabs(rect.Pivot.y - 0.5f) < 1e-6f);
  EXPECT_EQ(rect.Border, (Vector4{3, 0, 0, 1}));

  // The copy shares its Source, so trimming and the padding of 1 still apply. Nothing visible
  // remains, and the 2 x 2 size is padding alone.
  SpRect empty = rect;
  empty.Pixels = SpPixels(4, 4);
  empty.Trim();
  EXPECT_EQ(std::pair(empty.W, empty.H), std::pair(2, 2));
  EXPECT_EQ(empty.Pivot, (Vector2{0, 0}));
}

TEST(AtlasPacker, PixelAccessWrapsClampsAndTurns) {
  SpPixels p(3, 2);
  // Each pixel's colour holds its own coordinates, so a wrong lookup cannot match by chance.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) p.SetPixel(x, y, {uint8_t(x), uint8_t(y), 0, 255});
  EXPECT_EQ(p.GetPixelRepeat(-1, -1), p.GetPixel(2, 1));
  EXPECT_EQ(p.GetPixelRepeat(4, 2), p.GetPixel(1, 0));
  EXPECT_EQ(p.GetPixelClamp(-5, 9), p.GetPixel(0, 1));
  EXPECT_EQ(p.GetPixelTransparent(3, 0), kClear);
  const SpPixels turned = p.GetRotated90();
  EXPECT_EQ(std::pair(turned.width, turned.height), std::pair(2, 3));
  EXPECT_EQ(turned.GetPixel(1, 0), p.GetPixel(0, 0)) << "counter-clockwise: the bottom-left corner goes right";
  EXPECT_EQ(p.GetRotated270().GetRotated90().pixels, p.pixels);
  EXPECT_EQ(p.GetFlippedHorizontally().GetPixel(0, 0), p.GetPixel(2, 0));
  EXPECT_EQ(p.GetFlippedVertically().GetPixel(0, 0), p.GetPixel(0, 1));
  SpPixels q = p;
  q.FillRGB({9, 9, 9, 0});
  EXPECT_EQ(q.GetPixel(1, 1), (Color32{9, 9, 9, 255})) << "alpha kept";
}

TEST(AtlasPacker, TheToolsSheetLoadsAsSpritesInTheGame) {
  // Only "assets" is a root; the source pictures lie beside it, so the loads below can find the
  // sprites only through the packed sheet.
  TempAssetRoots roots({"assets"});
  const auto in = roots.path() / "pictures", assets = roots.path() / "assets";
  std::filesystem::create_directories(in);
  std::filesystem::create_directories(assets / "Sprites");
  ASSERT_TRUE(Picture(40, 30, {250, 10, 10, 255}, 4).Apply()->SavePng((in / "red.png").string()));
  ASSERT_TRUE(Picture(16, 64, {10, 250, 10, 255}).Apply()->SavePng((in / "green.png").string()));
  // Settings for green alone; red has no such file.
  std::ofstream(in / "green.sprite.json") << R"({"pivot": [0.5, 0], "border": [4, 4, 4, 4]})";
  ASSERT_EQ(RunProgram(QUIRK_ATLAS_BINARY, {"--in", in.string(), "--out", (assets / "Sprites" / "Pack").string()}), 0);

  World world;
  auto red = Resources::Load<Sprite>("Sprites/Pack/red");
  auto green = Resources::Load<Sprite>("Sprites/Pack/green");
  ASSERT_TRUE(red && green);
  EXPECT_EQ(red->texture, green->texture) << "one atlas picture";
  EXPECT_EQ(red->rect.size(), (Vector2{40, 30}));
  EXPECT_EQ(red->texture->GetPixel(int(red->rect.x), int(red->rect.y)), (Color32{250, 10, 10, 255}));
  EXPECT_EQ(green->pivot, (Vector2{0.5f, 0}));
  EXPECT_EQ(green->border, (Vector4{4, 4, 4, 4}));

  std::string error;
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Pack/blue", error), nullptr);
  EXPECT_NE(error.find("no sprite 'blue'"), std::string::npos) << error;

  std::ofstream(assets / "Sprites" / "Pack.sheet.json") << R"({"sprites": [{"name": "x", "rect": [0, 0, 9999, 1]}]})";
  Resources::UnloadUnusedAssets();
  // The test's own references must go before the second unload, or the old sprites would still be
  // in use when the rewritten sheet is loaded.
  red.reset(), green.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Pack/x", error), nullptr);
  // Loading the sheet itself refills `error`, so the message checked next is from this load.
  EXPECT_EQ(Resources::Load<SpriteSheet>("Sprites/Pack", error), nullptr);
  EXPECT_NE(error.find("Pack.sheet.json: /sprites/0/rect: outside the picture"), std::string::npos) << error;
}
}  // namespace
