/*
 * Checks the JSON settings, both the shipped assets and a small file written under a temporary
 * root, along with the fonts, layers and label styles that go with them. Instance() keeps a loaded
 * asset and returns the same object later, so a change made by one test could reach the next. The
 * fixture therefore forgets the game settings and restores the asset roots after each test. A test
 * that wants its own files must call UseTempRoot before it first asks for an instance.
 */
#include <filesystem>
#include <fstream>

#include "foundation/ApplicationSettings.h"
#include "engine/render/Font.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "foundation/GameObjectExtension.h"
#include "foundation/LocaleService.h"
#include "foundation/GameSettings.h"
#include "foundation/IQLevelSettings.h"
#include "foundation/SettingsInstance.h"
#include "foundation/ShopSettings.h"
#include "tests/support/WorldFixture.h"

namespace {
class SettingsAssetsTest : public WorldFixture {
 protected:
  void TearDown() override {
    // Settings read from a temporary root must not stay cached once the shipped roots are back.
    SettingsInstance<GameSettings>::Forget();
    Resources::SetRoots(saved_);
    // The path stays empty in tests that never ask for a temporary root, and then there is nothing
    // to delete.
    if (!temp_.empty()) std::filesystem::remove_all(temp_);
  }
  void UseTempRoot() {
    // The process id keeps test processes that run side by side out of each other's folders.
    temp_ = std::filesystem::temp_directory_path() / ("quirk-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(temp_ / "Settings");
    // This replaces the roots instead of adding one, so the shipped GameSettings.json can't be
    // found by accident.
    Resources::SetRoots({temp_});
  }
  // Initialised with the fixture, before a test body can change the roots.
  std::vector<std::filesystem::path> saved_ = Resources::Roots();
  std::filesystem::path temp_;
};
}  // namespace

TEST_F(SettingsAssetsTest, TheShippedAssetsLoad) {
  GameSettings* game = GameSettings::Instance();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->dailyRewards.size(), 7u);
  EXPECT_EQ(game, GameSettings::Instance());
  ASSERT_TRUE(ApplicationSettings::Instance());
  ASSERT_TRUE(IQLevelSettings::Instance());
  EXPECT_EQ(IQLevelSettings::Instance()->data.size(), 10u);
  for (const IQLevelData& rank : IQLevelSettings::Instance()->data)
    EXPECT_TRUE(rank.levelSprite) << "rank " << rank.levelIdx << " has no picture";
  ASSERT_TRUE(ShopSettings::Instance());
  EXPECT_FALSE(ShopSettings::Instance()->data.empty());
}

// Every language's font style loads with the settings, but a font file is opened only when a
// label is laid out in it: an English run never opens the CJK or Thai fonts.
TEST_F(SettingsAssetsTest, LanguageFontsOpenOnFirstUse) {
  GameSettings* game = GameSettings::Instance();
  ASSERT_TRUE(game);
  // Only main is initialised here; japanese stays null until the loop meets its entry, and the
  // check after the loop catches a missing one.
  std::shared_ptr<Font> japanese, main = game->mainGameFontSetting->fontAsset;
  for (const auto& custom : game->customFontSettings) {
    ASSERT_TRUE(custom.gameFontSetting && custom.gameFontSetting->fontAsset) << custom.lang;
    EXPECT_FALSE(custom.gameFontSetting->fontAsset->opened()) << custom.lang;
    if (custom.lang == "Japanese") japanese = custom.gameFontSetting->fontAsset;
  }
  ASSERT_TRUE(main && japanese);
  TextLayoutSettings english;
  english.font = main;
  // The text has eleven characters, but its two spaces get no glyph entry, which leaves nine.
  EXPECT_EQ(LayoutText("Tap the cat", english).glyphInfo.size(), 9u);
  EXPECT_TRUE(main->opened());
  EXPECT_FALSE(japanese->opened());
  TextLayoutSettings cjk;
  cjk.font = japanese;
  const TextInfo laidOut = LayoutText("猫をタップ", cjk);
  // Five characters take fifteen bytes in UTF-8, so the count shows that text is decoded before
  // layout.
  ASSERT_EQ(laidOut.glyphInfo.size(), 5u);
  EXPECT_TRUE(japanese->opened());
  // The glyph must come from the Japanese font's own face and not from a fallback font.
  EXPECT_EQ(laidOut.glyphInfo[0].face, japanese->Face(false));
}

TEST(FontFiles, AMissingFileIsNoFontAndAFileThatIsNoFontHasNoFace) {
  EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
  auto notAFont = Font::Load(QUIRK_ASSETS_DIR "/Settings/Fonts/Main.json");
  // Loading succeeds for a file that exists, whatever it holds; the bad content shows only when a
  // face is asked for.
  ASSERT_TRUE(notAFont);
  EXPECT_EQ(notAFont->Face(false), nullptr);
  EXPECT_EQ(notAFont->Face(true), nullptr);
  const TextInfo laidOut = LayoutText("abc", {notAFont});  // drawn in the fallback fonts
  ASSERT_EQ(laidOut.glyphInfo.size(), 3u);
  EXPECT_EQ(laidOut.glyphInfo[0].face, Font::Default()->Face(false));
}

TEST_F(SettingsAssetsTest, MissingIsRetriedAndAbsentFieldsKeepTheirDefaults) {
  UseTempRoot();
  LogCapture log;
  EXPECT_EQ(GameSettings::Instance(), nullptr);
  // A miss is not cached as an answer: the second call looks again without a second warning, which
  // lets the file written below be found.
  EXPECT_EQ(GameSettings::Instance(), nullptr);
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);  // the first miss only
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the next line reads it.
  std::ofstream(temp_ / "Settings" / "GameSettings.json") << R"({"levelOrders": [4, 7, 4]})";
  GameSettings* game = GameSettings::Instance();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->skipCostInKeys, 2);
  EXPECT_EQ(game->vibrationDuration, 100);
  EXPECT_FLOAT_EQ(game->levelTitleY, -250);
  // The result is a position in levelOrders, not a level number: in 4, 7, 4 the number 4 is at 0
  // and 7 at 1, while an absent number gives -1.
  EXPECT_EQ(game->GetIndexByLevelNumber(4), 0);  // the first of two
  EXPECT_EQ(game->GetIndexByLevelNumber(7), 1);
  EXPECT_EQ(game->GetIndexByLevelNumber(9), -1);
  EXPECT_EQ(GameSettings().GetIndexByLevelNumber(1), -1);  // empty play order
}

TEST_F(SettingsAssetsTest, SetLayerReachesInactiveChildrenOnlyWhenAsked) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  child->SetActive(false);
  GameObjectExtension::SetLayer(root, 5, false);
  EXPECT_EQ(root->layer, 5);
  // The grandchild is active itself but sits under an inactive child, so the walk that skips
  // inactive objects does not get to it.
  EXPECT_EQ(grandchild->layer, 0);
  GameObjectExtension::SetLayer(root, 8, true);
  EXPECT_EQ(child->layer, 8);
  EXPECT_EQ(grandchild->layer, 8);
}

TEST_F(SettingsAssetsTest, FontStylePicksTheLanguagesSettingAndKeepsSizesWhenAsked) {
  GameSettings* settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  auto savedMain = settings->mainGameFontSetting;
  auto savedCustom = settings->customFontSettings;
  auto regular = std::make_shared<Font>(), boldFace = std::make_shared<Font>(), other = std::make_shared<Font>();
  auto plainMaterial = std::make_shared<FontMaterial>(), boldMaterial = std::make_shared<FontMaterial>();
  auto main = std::make_shared<GameFontSetting>();
  main->fontAsset = regular;  // no bold face
  main->material = plainMaterial;
  main->materialBold = boldMaterial;
  main->size = 40;
  main->boldSize = 50;
  main->autoSizeMin = 20;
  main->bold = true;
  auto first = std::make_shared<GameFontSetting>(*main);
  first->fontAsset = other;
  settings->mainGameFontSetting = main;
  // The Klingon entries are decoys: the first holds a different font, so picking an entry for the
  // wrong language would show in the font check below. The English entry comes last so that
  // pop_back can remove it.
  settings->customFontSettings = {{"Klingon", first}, {"Klingon", main}, {"English", nullptr}};

  Core::Services::LocaleService::Instance().SetLanguage("English", nullptr);
  GameObject* o = GameObject::Create("label");
  auto* label = o->AddComponent<TextLabel>();
  // A marker value: it survives if no style is applied, and an applied style sets it to 0.
  label->lineSpacing = 7;
  GameSettings::ApplyFontStyle(label, true, false);  // English: its entry has no setting, so nothing
  EXPECT_FLOAT_EQ(label->lineSpacing, 7);

  // Without an English entry the main setting applies, unlike an entry that exists but holds no
  // setting.
  settings->customFontSettings.pop_back();
  GameSettings::ApplyFontStyle(label, true, false);
  EXPECT_EQ(label->font, regular);  // no bold face: the plain one, with the bold material and size
  EXPECT_EQ(label->fontMaterial, boldMaterial);
  EXPECT_FLOAT_EQ(label->fontSize, 50);
  EXPECT_FLOAT_EQ(label->fontSizeMax, 50);
  EXPECT_FLOAT_EQ(label->fontSizeMin, 20);
  EXPECT_EQ(label->fontStyle, FontStyles::Bold);
  EXPECT_FLOAT_EQ(label->lineSpacing, 0);

  // 33 is neither the plain size of 40 nor the bold size of 50, so an overwritten size would be
  // noticed.
  label->fontSize = 33;
  GameSettings::ApplyFontStyle(label, false, true);
  EXPECT_FLOAT_EQ(label->fontSize, 33);  // kept
  EXPECT_EQ(label->fontMaterial, plainMaterial);

  settings->mainGameFontSetting = savedMain;
  settings->customFontSettings = savedCustom;
}
