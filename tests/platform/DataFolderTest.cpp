/*
 * Checks how the data folder is chosen, from XDG_DATA_HOME, then HOME, unless one was set
 * explicitly, and that asking for the path is what creates it.
 */
#include "platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

TEST(DataFolder, EnvironmentChoice) {
  struct Case { const char* xdg; const char* home; const char* expected; };
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/quirk"},
      {"/data/xdg/", "/home/ann", "/data/xdg/quirk"},
      {nullptr, "/home/ann", "/home/ann/.local/share/quirk"},
      {"", "/home/ann", "/home/ann/.local/share/quirk"},           // empty: unset
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/quirk"}, // relative: ignored
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataFolder::FromEnvironment(c.xdg, c.home), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  // Without a usable HOME the account's home directory (or the current one) serves, never a relative path.
  EXPECT_TRUE(DataFolder::FromEnvironment(nullptr, "relative").is_absolute());
}

TEST(DataFolder, TheCommandLineFolderWinsAndIsMadeOnFirstUse) {
  TempFolder temp;
  // Gives the environment a usable folder of its own, so the test shows the explicit choice
  // winning over it.
  setenv("XDG_DATA_HOME", (temp.path() / "xdg").c_str(), 1);
  DataFolder::Reset();
  const fs::path chosen = temp.path() / "given" / "deeper";
  DataFolder::Set(chosen);
  // Set only remembers the path; the first Path() call makes the folder, missing parents included.
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_EQ(DataFolder::Path(), chosen);
  EXPECT_TRUE(fs::is_directory(chosen));

  // Forgets the explicit choice, so the next Path() falls back to the environment.
  DataFolder::Reset();
  EXPECT_EQ(DataFolder::Path(), temp.path() / "xdg" / "quirk");
  EXPECT_TRUE(fs::is_directory(temp.path() / "xdg" / "quirk"));
  DataFolder::Reset();
}
