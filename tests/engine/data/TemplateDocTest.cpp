#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Registration.h"
#include "components/input/Tap.h"
#include "engine/data/Template.h"
#include "engine/render/Emoji.h"
#include "engine/render/Texture2D.h"
#include "game/BaseLevel.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/WorldFixture.h"

namespace {
// The level authors' guide.
std::string Guide() {
  std::ifstream in(std::string(QUIRK_ASSETS_DIR) + "/../docs/templates.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The worked example of the guide, as written there.
std::string WorkedExample() {
  const std::string doc = Guide();
  size_t section = doc.find("## A worked example");
  if (section == std::string::npos) return "";
  size_t begin = doc.find("```json\n", section);
  size_t end = doc.find("```", begin + 8);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return doc.substr(begin + 8, end - begin - 8);
}

// The first code point of a UTF-8 text.
char32_t FirstCodePoint(const std::string& utf8) {
  const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
  if (b[0] < 0x80) return b[0];
  const int extra = b[0] >= 0xF0 ? 3 : b[0] >= 0xE0 ? 2 : 1;
  char32_t c = b[0] & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) c = (c << 6) | (b[i] & 0x3F);
  return c;
}
}  // namespace

// The example loads as written and wires its final trigger.
TEST_F(WorldFixture, TheGuidesWorkedExampleLoads) {
  RegisterAllComponents();
  const std::string example = WorkedExample();
  ASSERT_FALSE(example.empty()) << "docs/templates.md has no worked example";
  std::string error;
  auto level = ParseTemplate("docs/templates.md", example, error);
  ASSERT_TRUE(level) << error;
  GameObject* o = Instantiate(*level);
  auto* root = o->GetComponent<BaseLevel>();
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->finalTrigger);
  EXPECT_EQ(root->finalTrigger.get(), o->transform()->Find("Button")->GetComponent<Tap>());
}

// Played as level 1 of the game, the button is drawn where the guide says, and a tap there wins.
TEST(TemplateDoc, TheWorkedExampleIsTappableWhereItIsDrawn) {
  HeadlessGame game({1});
  std::filesystem::create_directories(game.assets() / "Levels");
  std::ofstream(game.assets() / "Levels" / "Level0001.json") << WorkedExample();
  const std::string shot = (game.folder() / "shot.png").string();
  // 200 canvas units below the centre of the 1080 x 1920 screen: viewport y 760 / 1920.
  ASSERT_EQ(game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"}
{"frame": 70, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 72, "touch": "up", "id": 0}
)",
                     200, {"--screenshot", "69:" + shot}),
            0);
  const std::string log = game.Log();
  EXPECT_EQ(log.find("Level0001.json:"), std::string::npos) << log;
  EXPECT_NE(log.find("Load level Level0001"), std::string::npos) << log;
  EXPECT_NE(log.find("Level Complete"), std::string::npos) << log;

  auto picture = Texture2D::Load(shot);
  ASSERT_NE(picture, nullptr);
  Color32 c = picture->GetPixel(540, 760);  // from the bottom left
  EXPECT_NEAR(c.r, 0xe8, 6);
  EXPECT_NEAR(c.g, 0x4a, 6);
  EXPECT_NEAR(c.b, 0x5f, 6);
}

// The guide's emoji table, `name` and picture in each cell, holds the names the game knows, each
// shown with its own picture: an author who copies a name from it gets that picture.
TEST(TemplateDoc, TheEmojiTableListsTheNamesTheGameKnows) {
  const std::string guide = Guide();
  const size_t section = guide.find("### Picture art: emoji");
  ASSERT_NE(section, std::string::npos);
  const size_t table = guide.find("| --- |", section);
  const std::string rows = guide.substr(table, guide.find("\n\n", table) - table);
  std::map<std::string, char32_t> listed;
  // Each cell: `name` picture |
  for (size_t open = rows.find('`'); open != std::string::npos; open = rows.find('`', open)) {
    const size_t close = rows.find('`', open + 1);
    ASSERT_NE(close, std::string::npos);
    listed[rows.substr(open + 1, close - open - 1)] = FirstCodePoint(rows.substr(close + 2));
    open = close + 1;
  }
  std::map<std::string, char32_t> known;
  for (const Emoji::Name& name : Emoji::Names()) known[std::string(name.name)] = name.codePoint;
  EXPECT_EQ(listed, known);
}
