#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Registration.h"
#include "components/input/Tap.h"
#include "engine/data/Template.h"
#include "engine/render/Texture2D.h"
#include "game/BaseLevel.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/WorldFixture.h"

namespace {
// The worked example of the level authors' guide, as written there.
std::string WorkedExample() {
  std::ifstream in(std::string(QUIRK_ASSETS_DIR) + "/../docs/templates.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  size_t section = doc.find("## A worked example");
  if (section == std::string::npos) return "";
  size_t begin = doc.find("```json\n", section);
  size_t end = doc.find("```", begin + 8);
  if (begin == std::string::npos || end == std::string::npos) return "";
  return doc.substr(begin + 8, end - begin - 8);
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
