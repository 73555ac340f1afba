#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Registration.h"
#include "tests/support/WorldFixture.h"
#include "tools/docs/ComponentReference.h"

// docs/components.md is what quirk-docs writes today: a component added or changed without
// regenerating the file fails here.
TEST_F(WorldFixture, TheCommittedComponentReferenceIsCurrent) {
  RegisterAllComponents();
  const std::filesystem::path root = std::filesystem::path(QUIRK_ASSETS_DIR).parent_path();
  std::vector<std::string> problems;
  const std::string expected = ComponentReference(root, problems);
  for (const auto& p : problems) ADD_FAILURE() << p;
  std::ifstream in(root / "docs" / "components.md", std::ios::binary);
  std::stringstream committed;
  committed << in.rdbuf();
  EXPECT_TRUE(committed.str() == expected) << "docs/components.md is out of date: run scripts/docs and commit it";
}
