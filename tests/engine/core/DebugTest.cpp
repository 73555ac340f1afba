#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Colour tags are for labels: the log, its file and its captures read the plain line, and other
// angle brackets stay as written.
TEST(DebugLog, DropsRichTextColourTagsAndKeepsTheRest) {
  const auto file = std::filesystem::temp_directory_path() / "quirk-debug-test.log";
  ASSERT_TRUE(Debug::SetLogFile(file.string()));
  Debug::SetConsole(false);
  Debug::Log("<color=yellow>LocaleService Run</color>");
  Debug::Log("a <b>bold</b> <color> 1 < 2 <color=#ff0000>red</color>");
  Debug::SetConsole(true);
  Debug::SetLogFile("");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "LocaleService Run\na <b>bold</b> <color> 1 < 2 red\n");
  std::filesystem::remove(file);

  LogCapture log;
  Debug::LogWarning("<color=red>Level OnError</color>");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Level OnError"}));
}
