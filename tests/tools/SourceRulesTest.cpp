#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

// A source file with a header beside it includes that header before anything else, so that the
// header's own includes are what it is compiled against first.
TEST(SourceRules, EachSourceIncludesItsOwnHeaderFirst) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(QUIRK_ASSETS_DIR).parent_path();
  for (const char* folder : {"engine", "platform", "foundation", "storage", "monetization", "game", "components",
                             "screens", "minigames", "app", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      fs::path header = entry.path();
      header.replace_extension(".h");
      if (entry.path().extension() != ".cpp" || !fs::exists(header)) continue;
      std::ifstream in(entry.path());
      std::string line;
      while (std::getline(in, line) && line.rfind("#include", 0) != 0) {
      }
      const std::string own = "#include \"" + fs::relative(header, root).generic_string() + "\"";
      EXPECT_EQ(line, own) << fs::relative(entry.path(), root).generic_string();
    }
  }
}
