// The game's own scenes, moved out of their templates into the world as the scene loader does,
// are what clones of them were: every object, field and reference, after Awake and OnEnable.

#include <nlohmann/json.hpp>

#include "app/Registration.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "platform/Platform.h"
#include "tests/support/WorldFixture.h"

namespace {
class GameScenesTest : public testing::Test {
 protected:
  void SetUp() override {
    Platform::InstallRecorders();
    RegisterAllComponents();
  }
  void TearDown() override { Platform::Reset(); }

  // The scene at `path` built and instantiated in a world of its own, woken but not started:
  // each root as the template format writes it, then the lines logged meanwhile.
  static Json Instantiated(const std::string& path, bool move) {
    LogCapture log;
    Json out = Json::array();
    {
      World world;
      std::shared_ptr<Template> scene = Resources::Take<Template>(path);
      if (!scene) {
        ADD_FAILURE() << path << " did not load";
        return out;
      }
      for (GameObject* root : move ? InstantiateScene(std::move(*scene)) : InstantiateScene(*scene))
        out.push_back(DumpObject(root));
    }
    for (const auto& line : log.Lines()) out.push_back(line);
    return out;
  }
};
}  // namespace

TEST_F(GameScenesTest, MovedIntoTheWorldAreWhatTheirClonesWere) {
  std::vector<std::string> scenes;
  {
    World world;
    auto list = Resources::Load<SceneList>("Settings/SceneList");
    ASSERT_TRUE(list);
    scenes = list->scenes;
  }
  ASSERT_GE(scenes.size(), 2u);
  for (const auto& path : scenes) {
    SCOPED_TRACE(path);
    // The game's services and settings load once a run and keep what they loaded (a first
    // run's pictures, unknown to a later world's cache): both sides meet them loaded.
    Instantiated(path, false);
    const Json cloned = Instantiated(path, false);
    EXPECT_GT(cloned.size(), 0u);
    const Json differences = Json::diff(cloned, Instantiated(path, true));
    EXPECT_TRUE(differences.empty()) << differences.dump(1).substr(0, 4000);
  }
}
