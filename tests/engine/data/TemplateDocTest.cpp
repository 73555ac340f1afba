#include <fstream>
#include <sstream>

#include "app/Registration.h"
#include "components/input/Tap.h"
#include "engine/data/Template.h"
#include "game/BaseLevel.h"
#include "tests/support/WorldFixture.h"

// The worked example of the level authors' guide loads as written and wires its final trigger.
TEST_F(WorldFixture, TheGuidesWorkedExampleLoads) {
  RegisterAllComponents();
  std::ifstream in(std::string(QUIRK_ASSETS_DIR) + "/../docs/templates.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  size_t section = doc.find("## A worked example");
  ASSERT_NE(section, std::string::npos);
  size_t begin = doc.find("```json\n", section);
  size_t end = doc.find("```", begin + 8);
  ASSERT_NE(begin, std::string::npos);
  std::string error;
  auto level = ParseTemplate("docs/templates.md", doc.substr(begin + 8, end - begin - 8), error);
  ASSERT_TRUE(level) << error;
  GameObject* o = Instantiate(*level);
  auto* root = o->GetComponent<BaseLevel>();
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->finalTrigger);
  EXPECT_EQ(root->finalTrigger.get(), o->transform()->Find("Button")->GetComponent<Tap>());
}
