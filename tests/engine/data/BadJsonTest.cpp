// Every JSON load of the engine (templates, settings assets, sprite files) turns any bad text
// into one error line naming the file and leaves the resource missing: numbers out of range,
// nesting that would overflow the stack of the readers after the parser, values too large for
// their fields.

#include <gtest/gtest.h>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/JsonText.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/input/Button.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "tests/support/TempAssetRoots.h"
#include "tests/support/WorldFixture.h"

namespace {
// Nested(3, "[", "", "]") gives "[[[]]]". Reserving the full length first avoids repeated copying
// at depths of several 100000.
std::string Nested(size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  text.reserve(depth * (open.size() + close.size()) + inner.size());
  for (size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

class BadJsonTest : public WorldFixture {
 protected:
  // The templates below name component types such as Button and SpriteRenderer, so these are
  // registered before a load has to read their fields.
  void SetUp() override {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterDataComponents(registry);
    RegisterInputComponents(registry);
    RegisterRenderComponents(registry);
  }
  TempAssetRoots roots{{""}};
};
}  // namespace

TEST(JsonText, NestingIsFoundWhereItPassesTheLimitOutsideStrings) {
  EXPECT_EQ(FindTooDeepNesting("[[[]]]", 3), std::nullopt);
  EXPECT_EQ(FindTooDeepNesting("[[[[]]]]", 3), "line 1, column 4");
  // The fourth level is the bracket before the 1. Lines and columns count from 1, and the column
  // starts again after the line break.
  EXPECT_EQ(FindTooDeepNesting("{\"a\":\n  [{\"b\": [1]}]}", 3), "line 2, column 10");
  // Brackets inside strings don't count, neither in a key nor after an escaped quote; the real
  // nesting here is two deep.
  EXPECT_EQ(FindTooDeepNesting(R"(["[[[[", "\"[[[[", {"{{{{": 1}])", 3), std::nullopt);
  // Without a second argument the limit is 256, so the 257th bracket is the one reported.
  EXPECT_EQ(FindTooDeepNesting(Nested(100000, "[", "", "]")), "line 1, column 257");
}

TEST_F(BadJsonTest, EveryLoaderGivesOneLineAndNoResource) {
  // The outer object is level 1 and each repeat adds two, so the 128th repeat reaches level 257
  // with its bracket. That is column 22 + 128 * 14 = 1814.
  const std::string deepChildren =
      R"({"format": 1, "root": )" + Nested(100000, R"({"children": [)", "{}", "]}") + "}";
  // The raw string runs over a line break, so the indent of its second line is part of the text
  // and of the expected column. Eight levels are open before the args, and the 249th bracket after
  // 73 characters gives column 322.
  const std::string deepArgs = R"({"format": 1, "root": {"components": [{"type": "Button", "fields": {"onClick":
      {"calls": [{"target": {"ref": "."}, "method": "SetActive", "args": )" +
                               Nested(400000, "[", "", "]") + "}]}}}]}}";
  struct Case {
    const char* kind;  // what is loaded
    const char* file;
    std::string text;
    std::string error;  // the one error line, from its start
  };
  // 1e400 doesn't fit a double and fails in the parser itself. 1e300 and 1e39 parse, but are too
  // large for a float field, so their errors give the path of the value inside the JSON.
  const Case cases[] = {
      {"scene list", "Settings/SceneList.json", R"({"scenes": [1e400]})",
       "Settings/SceneList.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"template", "Levels/Level0001.json", R"({"format": 1e400, "root": {}})",
       "Levels/Level0001.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"template", "Levels/Level0001.json", deepChildren,
       "Levels/Level0001.json: line 1, column 1814: nested deeper than 256 arrays and objects"},
      {"template", "Levels/Level0001.json", deepArgs,
       "Levels/Level0001.json: line 2, column 322: nested deeper than 256 arrays and objects"},
      {"template", "Levels/Level0001.json",
       R"({"format": 1, "root": {"components": [{"type": "SpriteRenderer", "fields": {"color": [1e300, 0, 0]}}]}})",
       "Levels/Level0001.json: /root/components/0/fields/color/0: number out of range"},
      {"template", "Levels/Level0001.json",
       R"({"format": 1, "root": {"transform": {"scale": [1, 1e39, 1]}}})",
       "Levels/Level0001.json: /root/transform/scale/1: number out of range"},
      {"sprite", "Sprites/Spot.json", R"({"shape": "Circle", "size": 1e400})",
       "Sprites/Spot.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"sprite", "Sprites/Spot.json", R"({"shape": "Circle", "pixelsPerUnit": -1e300})",
       "Sprites/Spot.json: /pixelsPerUnit: number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.error);
    roots.Write(c.file, c.text);
    // Resources are loaded by their path without the extension, so "Levels/Level0001.json" is
    // asked for as "Levels/Level0001".
    std::string path = c.file;
    path.resize(path.rfind('.'));
    LogCapture log;
    // Starts as true so that a load that throws before the assignment also fails the check below.
    bool loaded = true;
    EXPECT_NO_THROW({
      if (std::string(c.kind) == "scene list") loaded = Resources::Load<SceneList>(path) != nullptr;
      else if (std::string(c.kind) == "template") loaded = Resources::Load<Template>(path) != nullptr;
      else loaded = Resources::Load<Sprite>(path) != nullptr;
    });
    EXPECT_FALSE(loaded);
    // ASSERT leaves the test here if there is no line, since the next check reads the first one.
    ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    // Only the start is compared, so an error may go on after the expected text.
    EXPECT_EQ(log.Lines(LogLevel::Error)[0].substr(0, c.error.size()), c.error);
    // Several cases write to the same path, so the file is cleared away before the next one.
    std::filesystem::remove(roots.path() / c.file);
  }
}
