/*
 * Checks how a CustomRenderTexture turns update zones and passes into pixels, mostly on a 10 x 10
 * grey picture small enough to list the changed pixels one by one. Make builds and fills the
 * texture, SetUpdateZones says where to draw, Update runs the pass, and Painted reads back the
 * pixels that no longer match the starting grey. Initialize has to come before Update, because it
 * lays down the grey that Painted compares with. The last test goes through Resources::Load
 * instead, with asset files written to temporary roots.
 */
#include "engine/render/CustomRenderTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/support/TempAssetRoots.h"
#include "tests/support/WorldFixture.h"

namespace {
// The fill colour doubles as the mark of an untouched pixel, so a pass under test has to leave
// another colour or alpha, or Painted won't list its pixels.
constexpr Color32 kCover{128, 128, 128, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class CustomRenderTextureTest : public WorldFixture {
 protected:
  /// A 10 x 10 grey texture with one pass of `pass`.
  std::shared_ptr<CustomRenderTexture> Make(CustomRenderTexturePass pass) {
    auto texture = CustomRenderTexture::Create(10, 10);
    // Set before Initialize, which fills the picture with this colour.
    texture->initializationColor = Color(kCover);
    texture->passes = {pass};
    texture->Initialize();
    return texture;
  }
  static CustomRenderTextureUpdateZone Zone(float u, float v, float size, float rotation = 0, bool swap = false) {
    // The 0 after the rotation is the index of the pass to run, the single one Make installs.
    return {{u, v, 0}, {size, size, size}, rotation, 0, swap};
  }
  /// The covered pixels as "x,y" with y from the top row, as the zone coordinates count.
  static std::vector<std::string> Painted(const CustomRenderTexture& t) {
    std::vector<std::string> out;
    const Texture2D& pixels = *t.texture();
    // GetPixel counts y from the bottom, so row 0 reads y = 9 on a texture 10 high. Going row by
    // row also fixes the order of the expected lists: "5,4" comes before "4,5".
    for (int row = 0; row < pixels.height(); ++row)
      for (int x = 0; x < pixels.width(); ++x)
        if (pixels.GetPixel(x, pixels.height() - 1 - row) != kCover) out.push_back(std::to_string(x) + "," + std::to_string(row));
    return out;
  }
  using Strings = std::vector<std::string>;
};
}  // namespace

// A zone's centre and size are fractions of the texture. Centre 0.5 with size 0.2 spans 4 to 6 in
// pixels, so columns and rows 4 and 5 are painted; the same size centred at u = 1 spans 9 to 11,
// of which only column 9 exists. Zones that are empty, not finite, outside the texture or aimed at
// a missing pass must leave the picture untouched.
TEST_F(CustomRenderTextureTest, ZonesCoverThePixelsAroundTheirCentreWithVDownward) {
  const CustomRenderTexturePass square{UpdatePassMode::Replace, UpdateZoneShape::Rectangle, Color(kRed)};
  struct Case {
    CustomRenderTextureUpdateZone zone;
    Strings painted;
  } cases[] = {
      {Zone(0.5f, 0.5f, 0.2f), {"4,4", "5,4", "4,5", "5,5"}},
      {Zone(0.95f, 0.05f, 0.1f), {"9,0"}},  // u right, v top: the top-right corner
      {Zone(0.05f, 0.95f, 0.1f), {"0,9"}},  // bottom-left
      {Zone(1, 0, 0.2f), {"9,0"}},          // a zone centred on the corner covers what is inside
      {{{0.5f, 0.15f, 0}, {0.6f, 0.1f, 0}, 0, 0, false}, {"2,1", "3,1", "4,1", "5,1", "6,1", "7,1"}},
      {{{0.45f, 0.5f, 0}, {0.6f, 0.1f, 0}, 90, 0, false}, {"4,2", "4,3", "4,4", "4,5", "4,6", "4,7"}},  // turned upright
      {Zone(0.5f, 0.5f, 0), {}},  // a zone of no size
      {Zone(std::numeric_limits<float>::infinity(), 0.5f, 0.2f), {}},
      {Zone(std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.2f), {}},
      {Zone(1.5f, 0.5f, 0.2f), {}},                 // off the texture
      {{{0.5f, 0.5f, 0}, {0.2f, 0.2f, 0}, 0, 3, false}, {}},  // no such pass
  };
  for (const Case& c : cases) {
    // A new texture for each case, since painting adds up from one Update to the next.
    auto texture = Make(square);
    texture->SetUpdateZones({c.zone});
    texture->Update();
    EXPECT_EQ(Painted(*texture), c.painted) << c.zone.updateZoneCenter.x << "," << c.zone.updateZoneCenter.y;
  }
}

TEST_F(CustomRenderTextureTest, CircleZonesLeaveTheCornersOfTheirSquare) {
  auto texture = Make({UpdatePassMode::Replace, UpdateZoneShape::Circle, Color(kRed)});
  texture->SetUpdateZones({Zone(0.5f, 0.5f, 0.6f)});
  texture->Update();
  // The circle has a radius of 3 pixels around (5, 5). The middle of pixel 2,2 is 2.5 away on both
  // axes, about 3.54 in all, so it stays grey. Each quarter of the 6 x 6 square loses just that
  // one corner pixel: 4 x 8 = 32.
  const Strings painted = Painted(*texture);
  EXPECT_EQ(std::count(painted.begin(), painted.end(), "5,5"), 1);
  EXPECT_EQ(std::count(painted.begin(), painted.end(), "2,2"), 0);  // inside the square, outside the circle
  EXPECT_EQ(painted.size(), 32u);
}

TEST_F(CustomRenderTextureTest, PaintingAccumulatesAcrossUpdatesAndInitializeStartsAgain) {
  auto texture = Make({UpdatePassMode::Erase, UpdateZoneShape::Rectangle});
  texture->SetUpdateZones({Zone(0.05f, 0.05f, 0.1f)});
  texture->Update();
  // This replaces the first zone, yet the pixel erased there stays erased, because Update starts
  // from the picture the previous one left.
  texture->SetUpdateZones({Zone(0.95f, 0.95f, 0.1f)});
  texture->Update();
  EXPECT_EQ(Painted(*texture), (Strings{"0,0", "9,9"}));
  EXPECT_EQ(texture->texture()->GetPixel(0, 9).a, 0);
  const uint64_t version = texture->texture()->version();
  texture->Initialize();
  EXPECT_EQ(Painted(*texture), Strings{});
  EXPECT_GT(texture->texture()->version(), version) << "the renderer sees the change";
}

TEST_F(CustomRenderTextureTest, WithoutASwapZonesReadThePictureAsTheUpdateFoundIt) {
  // Two half-transparent coats over the same pixel: one coat without a swap, two with it.
  for (bool swap : {false, true}) {
    auto texture = Make({UpdatePassMode::Paint, UpdateZoneShape::Rectangle, {0, 0, 0, 0.5f}});
    // Both zones cover column 5, row 5 from the top, which is y = 4 for GetPixel. Half-transparent
    // black halves the grey: without a swap both coats read 128 and write 64, while with it the
    // second reads 64 and writes 32.
    texture->SetUpdateZones({Zone(0.55f, 0.55f, 0.1f, 0, swap), Zone(0.55f, 0.55f, 0.1f, 0, swap)});
    texture->Update();
    EXPECT_EQ(texture->texture()->GetPixel(5, 4).r, swap ? 32 : 64) << swap;
  }
}

TEST_F(CustomRenderTextureTest, LoadsFromItsFileAndRefusesABrokenOneWithOneLine) {
  TempAssetRoots roots{{""}};
  roots.Write("RenderTextures/Scratch.json",
              R"({"width": 64, "height": 32, "initializationColor": "#808080ff",
                  "passes": [{"mode": "Erase", "shape": "Circle"}, {"mode": "Paint", "color": "#ff0000"}]})");
  roots.Write("RenderTextures/Huge.json", R"({"width": 100000})");
  roots.Write("RenderTextures/Wavy.json", R"({"passes": [{"mode": "Wavy"}]})");
  auto scratch = Resources::Load<CustomRenderTexture>("RenderTextures/Scratch");
  ASSERT_TRUE(scratch);
  scratch->Initialize();
  EXPECT_EQ(scratch->texture()->width(), 64);
  EXPECT_EQ(scratch->texture()->GetPixel(10, 10), kCover);
  ASSERT_EQ(scratch->passes.size(), 2u);
  EXPECT_EQ(scratch->passes[0].mode, UpdatePassMode::Erase);

  // Capturing starts after the good load, so the two lines counted at the end are one for each
  // refused file, besides the text handed back in error.
  LogCapture log;
  std::string error;
  EXPECT_FALSE(Resources::Load<CustomRenderTexture>("RenderTextures/Huge", error));
  EXPECT_EQ(error, "RenderTextures/Huge.json: /width: the size must be 1 to 2048 pixels a side");
  EXPECT_FALSE(Resources::Load<CustomRenderTexture>("RenderTextures/Wavy", error));
  EXPECT_EQ(error, "RenderTextures/Wavy.json: /passes/0/mode: expected one of Paint, Erase, Replace");
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}
