// Render components and assets as level authors write them: templates with rect blocks and
// asset references, sprite side files, shape and font descriptions, font materials.

#include <filesystem>
#include <fstream>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Template.h"
#include "engine/render/Image.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempAssetRoots.h"

namespace {
// Registers the render components before any template is parsed, since templates name them by
// type, and keeps the assets a test writes under temporary roots.
class RenderAssetsTest : public RenderFixture {
 protected:
  void SetUp() override { RegisterRenderComponents(ComponentRegistry::Instance()); }
  void Write(const std::string& relative, const std::string& text) { roots.Write(relative, text); }
  // The text is parsed directly; the path given here is the one that error messages begin with.
  std::shared_ptr<Template> Parse(const std::string& text, std::string& error) {
    return ParseTemplate("Levels/Panel.json", text, error);
  }
  TempAssetRoots roots{{""}, true};
};

// Title lists its size, pivot and position before its anchors, and anchorMax before anchorMin, so
// setting the fields one by one as they come could give another layout. The test of bad fields
// replaces pieces of this text, so the first "Sliced" and the first shape name must stay those of
// the Image.
const char* kPanel = R"({
  "format": 1,
  "root": {
    "name": "Panel",
    "rect": {"anchoredPosition": [0, 0], "sizeDelta": [400, 300]},
    "components": [{"type": "Image", "fields": {"sprite": {"asset": "Shapes/RoundedRect"}, "type": "Sliced",
                                               "color": "#2050c0"}}],
    "children": [
      {"name": "Title",
       "rect": {"sizeDelta": [-20, 60], "pivot": [0.5, 1], "anchoredPosition": [0, -10],
                "anchorMax": [1, 1], "anchorMin": [0, 1]},
       "components": [{"type": "TextLabel", "fields": {"text": "Level <b>1</b>", "fontSize": 40,
                                                       "alignment": "Center", "font": {"asset": "Fonts/NotoSansCJK-KR"},
                                                       "raycastTarget": false}}]},
      {"name": "Badge", "rect": {"anchorMin": [1, 0], "anchorMax": [1, 0], "sizeDelta": [50, 50]}}
    ]
  }
})";

// Builds the panel from its template, compares the corners with the layout worked out by hand,
// then clones the live object under another parent.
TEST_F(RenderAssetsTest, TemplatesLayOutRectsWhateverTheOrderOfTheirFieldsAndClonesMatch) {
  std::string error;
  auto tpl = Parse(kPanel, error);
  ASSERT_TRUE(tpl) << error;
  GameObject* panel = Instantiate(*tpl);
  ASSERT_TRUE(panel);
  // The cast is unchecked and relies on objects with a rect block getting a RectTransform.
  auto* title = static_cast<RectTransform*>(panel->transform()->Find("Title"));
  auto* badge = static_cast<RectTransform*>(panel->transform()->Find("Badge"));
  // A top strip 10 units in from both sides and the top of the 400 x 300 panel.
  Vector3 corners[4];
  title->GetWorldCorners(corners);
  // Width 400 - 20 puts the sides at -190 and 190; the top is at 150 - 10 = 140 and the bottom 60
  // lower. Corner 1 is the top left and corner 3 the bottom right.
  EXPECT_TRUE(Near(corners[1], {-190, 140, 0})) << testing::PrintToString(corners[1]);
  EXPECT_TRUE(Near(corners[3], {190, 80, 0})) << testing::PrintToString(corners[3]);
  // Without an anchoredPosition the badge's pivot sits right on its anchor, the panel's
  // bottom-right corner.
  EXPECT_TRUE(Near(Vector2(badge->position()), {200, -150}));

  auto* image = panel->GetComponent<Image>();
  ASSERT_TRUE(image && image->sprite);
  EXPECT_EQ(image->type, ImageType::Sliced);
  EXPECT_GT(image->sprite->border.x, 0);
  auto* label = title->GetComponent<TextLabel>();
  EXPECT_EQ(label->alignment, TextAlignmentOptions::Center);
  EXPECT_FALSE(label->raycastTarget);
  ASSERT_TRUE(label->font);
  // Markup does not count as characters: what remains is "Level 1".
  EXPECT_EQ(label->textInfo().characterCount(), 7);

  // A clone under a parent of another size keeps the authored layout against it.
  RectTransform* wide = Ui("Wide", nullptr, {}, {800, 300});
  GameObject* copy = Instantiate(panel, wide);
  auto* copyTitle = static_cast<RectTransform*>(copy->transform()->Find("Title"));
  EXPECT_TRUE(Near(copyTitle->anchoredPosition(), {0, -10}));
  // The title measures itself against the copied panel, which is still 400 wide, and not against
  // the 800 of the new parent, so its width stays 380.
  EXPECT_TRUE(Near(copyTitle->rect().size(), {380, 60}));
  // Compares pointers: the clone shares the sprite instead of getting one of its own.
  EXPECT_EQ(copy->GetComponent<Image>()->sprite, image->sprite);
}

TEST_F(RenderAssetsTest, BadRenderFieldsFailTheLoadWithOneLine) {
  std::string error;
  std::string text = kPanel;
  // The 8 counts both quotes, so a whole JSON string is swapped and the text still parses as JSON;
  // the error must come from the field's value.
  text.replace(text.find("\"Sliced\""), 8, "\"Wavy\"");
  EXPECT_FALSE(Parse(text, error));
  EXPECT_EQ(error, "Levels/Panel.json: /root/components/0/fields/type: expected one of Simple, Sliced, Tiled, Filled");
  // Starts again from the good text, so that the second message has one cause.
  text = kPanel;
  text.replace(text.find("Shapes/RoundedRect"), 18, "Shapes/Blob");
  EXPECT_FALSE(Parse(text, error));
  EXPECT_EQ(error, "Levels/Panel.json: /root/components/0/fields/sprite: missing asset 'Shapes/Blob'");
}

// Writes one asset of each kind into the temporary roots, then loads each by its path without an
// extension. The side file key.sprite.json belongs to key.png; plain.png has none and shows the
// defaults.
TEST_F(RenderAssetsTest, SpritesFontsAndMaterialsLoadFromTheirFiles) {
  auto picture = Texture2D::Create(40, 20, {255, 0, 0, 255});
  std::filesystem::create_directories(roots.path() / "Sprites");
  ASSERT_TRUE(picture->SavePng((roots.path() / "Sprites/key.png").string()));
  ASSERT_TRUE(picture->SavePng((roots.path() / "Sprites/plain.png").string()));
  Write("Sprites/key.sprite.json", R"({"pixelsPerUnit": 20, "pivot": [0, 1], "border": [2, 2, 2, 2]})");
  // Needs no picture: the shape's description is enough to make the texture, here 256 pixels wide.
  Write("Sprites/bigStar.json", R"({"shape": "Star", "size": 256, "color": "#ffcc00"})");
  Write("Sprites/oops.json", R"({"shape": "Blob"})");
  Write("Fonts/Outlined.json", R"({"font": {"asset": "Fonts/Garuda"}, "outlineWidth": 0.1, "outlineColor": "#000000"})");

  auto key = Resources::Load<Sprite>("Sprites/key");
  ASSERT_TRUE(key);
  // 40 x 20 pixels at 20 per unit make 2 x 1 units; without a side file the same picture measures
  // 0.4 x 0.2.
  EXPECT_TRUE(Near(key->size(), {2, 1}));
  EXPECT_TRUE(Near(key->pivot, {0, 1}));
  EXPECT_EQ(key->texture->GetPixel(3, 3), (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(Near(Resources::Load<Sprite>("Sprites/plain")->size(), {0.4f, 0.2f})) << "100 pixels per unit";
  auto star = Resources::Load<Sprite>("Sprites/bigStar");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->texture->width(), 256);
  auto material = Resources::Load<FontMaterial>("Fonts/Outlined");
  ASSERT_TRUE(material && material->font);
  // The material is named by its asset path, not by the font it refers to.
  EXPECT_EQ(material->name, "Fonts/Outlined");
  EXPECT_FLOAT_EQ(material->outlineWidth, 0.1f);

  // Capturing starts after the good loads, so the list must hold just the line about the unknown
  // shape.
  LogCapture log;
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/oops"));
  EXPECT_EQ(log.Lines(LogLevel::Error),
            (std::vector<std::string>{"Sprites/oops.json: /shape: expected one of Circle, RoundedRect, Triangle, Star, Ring"}));
}
}  // namespace
