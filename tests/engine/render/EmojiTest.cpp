// Emoji pictures as level art: names and code points, the colour picture, the copies drawn at
// the size a drawable covers, and the error line for a name the game does not know.

#include "engine/render/Emoji.h"

#include <algorithm>

#include "engine/data/Template.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/data/ComponentRegistry.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
class EmojiTest : public RenderFixture {};

// How far a pixel is from grey: 0 for black, white and greys.
int Chroma(Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST_F(EmojiTest, NamesAndCodePointsMeanOnePicture) {
  auto names = Emoji::Names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](auto& a, auto& b) { return a.name < b.name; }));
  EXPECT_EQ(Emoji::CodePointOf("elephant"), U'\U0001F418');
  EXPECT_EQ(Emoji::CodePointOf("U+1F418"), U'\U0001F418');
  EXPECT_EQ(Emoji::CodePointOf("U+2601"), U'\u2601');
  for (const char* bad : {"Elephant", "elefant", "1F418", "U+", "U+12", "U+1F41G", "U+110000", ""})
    EXPECT_FALSE(Emoji::CodePointOf(bad)) << bad;
}

TEST_F(EmojiTest, APictureLoadsInColourAtItsSizeAndIsShared) {
  auto elephant = Resources::Load<Sprite>("Emoji/elephant");
  ASSERT_NE(elephant, nullptr);
  EXPECT_EQ(elephant, Resources::Load<Sprite>("Emoji/elephant"));
  EXPECT_EQ(elephant->texture->width(), Emoji::kPixels);
  EXPECT_EQ(elephant->texture->height(), Emoji::kPixels);
  EXPECT_FLOAT_EQ(elephant->size().x, 1.28f);
  EXPECT_EQ(elephant->pivot, (Vector2{0.5f, 0.5f}));
  // Transparent corners, an opaque grey body; the key is golden, the heart red.
  EXPECT_EQ(elephant->texture->GetPixel(0, 0).a, 0);
  int opaque = 0;
  for (const Color32& p : elephant->texture->GetPixels32()) opaque += p.a == 255;
  EXPECT_GT(opaque, Emoji::kPixels * Emoji::kPixels / 4);
  for (const char* coloured : {"Emoji/key", "Emoji/heart", "Emoji/U+1F9E6"}) {
    auto sprite = Resources::Load<Sprite>(coloured);
    ASSERT_NE(sprite, nullptr) << coloured;
    int vivid = 0;
    for (const Color32& p : sprite->texture->GetPixels32()) vivid += p.a == 255 && Chroma(p) > 100;
    EXPECT_GT(vivid, 500) << coloured;
  }
}

// Every name a level author may write is a picture of the installed font, not an error at load.
TEST_F(EmojiTest, EveryNameOfTheTableIsDrawnByTheFont) {
  for (const Emoji::Name& name : Emoji::Names()) {
    std::string error;
    EXPECT_NE(Emoji::Render(name.codePoint, error), nullptr) << name.name << ": " << error;
  }
}

TEST_F(EmojiTest, AMissingPictureLogsOneClearLineAndFailsTheTemplate) {
  RegisterRenderComponents(ComponentRegistry::Instance());
  {
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Emoji/elefant"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("Emoji/U+0041"), nullptr);
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{
                  "Emoji/elefant: no emoji named 'elefant' (the names are listed in docs/templates.md; any other by "
                  "code point, as Emoji/U+1F418)",
                  "Emoji/U+0041: the emoji font has no picture for U+0041"}));
  }
  std::string error;
  auto level = ParseTemplate("Levels/Zoo.json", R"({"format": 1, "root": {"name": "Zoo",
      "components": [{"type": "Image", "fields": {"sprite": {"asset": "Emoji/elefant"}}}]}})",
                             error);
  EXPECT_EQ(level, nullptr);
  EXPECT_EQ(error, "Levels/Zoo.json: /root/components/0/fields/sprite: missing asset 'Emoji/elefant'");
}

TEST_F(EmojiTest, CopiesAtScaleKeepTheSizeInUnitsAndComeInQuarterOctaves) {
  auto heart = Resources::Load<Sprite>("Emoji/heart");
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(&heart->AtScale(1.0f), heart.get());
  EXPECT_EQ(&heart->AtScale(1.05f), &heart->AtScale(1.15f)) << "one copy per step";
  const Sprite& big = heart->AtScale(3.0f);  // 2^(7/4) = 3.36, the first step at or above 3
  EXPECT_EQ(big.texture->width(), 431);
  EXPECT_NEAR(big.size().x, heart->size().x, 1e-4f);
  EXPECT_EQ(heart->AtScale(100.0f).texture->width(), 2048) << "capped";
  const Sprite& small = heart->AtScale(0.3f);
  EXPECT_LT(small.texture->width(), 64);
  // Shrinking keeps the colour: the middle of the heart stays red.
  Color32 middle = small.texture->GetPixel(small.texture->width() / 2, small.texture->height() / 2);
  EXPECT_GT(middle.r, 180);
  EXPECT_LT(middle.g, 90);
  EXPECT_EQ(middle.a, 255);
  // A still picture is drawn at exactly the pixels it covers, with the same size in units.
  SpriteFit fit;
  const Sprite& exact = heart->Covering({{419.6f, 420.2f}, {420, 421}}, fit);
  EXPECT_EQ(exact.texture->width(), 420);
  EXPECT_EQ(exact.texture->height(), 421);
  EXPECT_NEAR(exact.size().x, heart->size().x, 1e-4f);
  EXPECT_EQ(&heart->Covering({{419.6f, 420.2f}, {420, 421}}, fit), &exact) << "made once";

  // Shapes are drawn again: a sliced copy keeps its corners as many units wide.
  auto panel = Shapes::Get(ShapeKind::RoundedRect, Color::white(), 64);
  const Sprite& sharp = panel->AtScale(4.0f);
  EXPECT_EQ(sharp.texture->width(), 256);
  EXPECT_FLOAT_EQ(sharp.border.x / sharp.pixelsPerUnit, panel->border.x / panel->pixelsPerUnit);
  EXPECT_EQ(sharp.texture->GetPixel(128, 128).a, 255);
  EXPECT_EQ(sharp.texture->GetPixel(0, 0).a, 0);
}
}  // namespace
