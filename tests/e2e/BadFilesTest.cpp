// The real game, headless, given the bad files a damaged install, a full disk or a careless
// command line would give it: it reports each one and goes on with its fallback, or refuses the
// command line before it touches anything; a damaged profile stays as it was, with a message on
// the loader's screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as an empty string, so a comparison of before and after also
// holds for a file that exists at neither time.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Returns the changed text and leaves the file alone. Only the first occurrence is replaced, and a
// text without one throws, so a case cannot run with an unspoilt file by mistake.
std::string Replaced(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = Read(file);
  size_t at = text.find(from);
  if (at == std::string::npos) throw std::runtime_error(from + " is not in " + file.string());
  return text.replace(at, from.size(), to);
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The source assets are only read here; spoilt copies go into the assets folder of the game under
// test.
const fs::path kAssets = QUIRK_ASSETS_DIR;
}  // namespace

TEST(BadFiles, EachIsReportedAndTheGameGoesOnWithItsFallback) {
  struct Case {
    const char* name;
    std::function<void(const HeadlessGame&)> spoil;
    std::string logged;   // the error line
    std::string reached;  // a later line that shows the game went on
  };
  const std::vector<Case> cases{
      {"a number out of range in the scene list",
       [](const HeadlessGame& g) { Write(g.assets() / "Settings/SceneList.json", R"({"scenes": [1e400]})"); },
       "Settings/SceneList.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'",
       "Scene 0 is not in the scene list"},
      {"a number out of range in the game settings",
       [](const HeadlessGame& g) {
         // The new key goes in behind the first brace and the other settings stay as they are.
         // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so it is the
         // conversion that fails.
         Write(g.assets() / "Settings/GameSettings.json",
               Replaced(kAssets / "Settings/GameSettings.json", "{", "{\"swipeWindowSpeed\": 1e400,"));
       },
       "Settings/GameSettings.json: bad JSON: [json.exception.out_of_range.406]", "Load level Level0001"},
      {"notifications.json a folder",
       [](const HeadlessGame& g) { fs::create_directories(g.data() / "notifications.json"); },
       "notifications.json: not a file; the notifications of this run are not written", "Load level Level0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so one spoilt file cannot affect the next.
    HeadlessGame game;
    c.spoil(game);
    EXPECT_EQ(game.Run("", 40), 0);
    const std::string log = game.Log();
    const size_t logged = log.find(c.logged), reached = log.find(c.reached);
    // Both finds are checked before the order: npos is the largest size_t, so a missing later line
    // would still pass the less-than below.
    EXPECT_NE(logged, std::string::npos) << log;
    EXPECT_NE(reached, std::string::npos) << log;
    EXPECT_LT(logged, reached);
    EXPECT_EQ(log.find("Exception in"), std::string::npos) << log;
  }
}

// A level, or a picture it uses, that cannot be read is one error line, and the player then sees
// exactly what a missing level shows: the fallback level.
TEST(BadFiles, ABrokenLevelOrSpriteShowsTheFallbackLevel) {
  // Runs 40 frames and takes the picture at frame 40. The result is null when no picture can be
  // loaded, so callers assert on it before reading pixels.
  auto screen = [](HeadlessGame& game) {
    const fs::path shot = game.folder() / "level.png";
    EXPECT_EQ(game.Run("", 40, {"--screenshot", "40:" + shot.string()}), 0);
    return Texture2D::Load(shot.string());
  };
  HeadlessGame missing({99});  // no Level0099 anywhere
  auto expected = screen(missing);
  ASSERT_NE(expected, nullptr);
  struct Case {
    const char* name;
    std::function<void(const HeadlessGame&)> spoil;
    std::string logged;
  };
  const std::vector<Case> cases{
      {"a number out of range in a level",
       [](const HeadlessGame& g) {
         // Apart from the one number this is Level0001, so a loader that let the number through
         // would show that level and the pictures would differ.
         Write(g.assets() / "Levels/Level0099.json",
               Replaced(kAssets / "Levels/Level0001.json", "\"format\": 1", "\"format\": 1e400"));
       },
       "Levels/Level0099.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {"a number out of range in a sprite of a level",
       [](const HeadlessGame& g) {
         Write(g.assets() / "Sprites/Spoilt.json", R"({"shape": "Circle", "size": 1e400})");
         // Here the level itself is well formed; only the sprite it names in place of its first
         // circle cannot be read.
         Write(g.assets() / "Levels/Level0099.json",
               Replaced(kAssets / "Levels/Level0001.json", "\"Shapes/Circle\"", "\"Sprites/Spoilt\""));
       },
       "Sprites/Spoilt.json: bad JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game({99});
    c.spoil(game);
    auto shown = screen(game);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(game.Log().find(c.logged), std::string::npos) << game.Log();
    EXPECT_EQ(game.Log().find("Exception in"), std::string::npos) << game.Log();
    int differing = 0;
    // Compares every fourth pixel of every fourth row, one in sixteen, and a single difference
    // fails the case.
    for (int y = 0; y < shown->height(); y += 4)
      for (int x = 0; x < shown->width(); x += 4) differing += shown->GetPixel(x, y) != expected->GetPixel(x, y);
    EXPECT_EQ(differing, 0);
  }
}

// The loader says on screen that the progress cannot be read or written, and leaves the file as
// it found it.
TEST(BadFiles, ADamagedProfileStaysAsItWasWithAMessageOnScreen) {
  HeadlessGame first;
  ASSERT_EQ(first.Run("", 40), 0);
  const std::string good = Read(first.data() / "user.db");
  // The truncated case needs a profile with real content: half of an empty file is empty, and an
  // empty file is taken as a new profile instead of a damaged one.
  ASSERT_GT(good.size(), 4096u);
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> spoil;
    const char* logged;
  };
  // /dev/full can be opened and read, but each write to it fails for lack of space. That case
  // therefore gets past the opening and fails at a table, with a message of its own.
  const std::vector<Case> cases{
      {"truncated", [&](const fs::path& f) { Write(f, good.substr(0, good.size() / 2)); }, "Error open user DB"},
      {"garbage", [&](const fs::path& f) { Write(f, std::string(8192, 'x')); }, "Error open user DB"},
      {"a folder", [&](const fs::path& f) { fs::create_directories(f); }, "Error open user DB"},
      {"on a full disk", [&](const fs::path& f) { fs::create_symlink("/dev/full", f); },
       "Error load user DB table UserDevice: SQLite step fail! error: database or disk is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame game;
    const fs::path file = game.data() / "user.db";
    // create_symlink does not make parent folders, so the data folder has to exist before the case
    // is set up.
    fs::create_directories(game.data());
    c.spoil(file);
    // is_regular_file follows the link, so the folder and /dev/full are both left out. Reading
    // /dev/full would never end, as it supplies zeros without limit.
    const std::string before = fs::is_regular_file(file) ? Read(file) : "";
    const fs::path shot = game.folder() / "loader.png";
    EXPECT_EQ(game.Run("", 30, {"--screenshot", "30:" + shot.string()}), 0);
    EXPECT_NE(game.Log().find(c.logged), std::string::npos) << game.Log();
    EXPECT_EQ(game.Log().find("Load level"), std::string::npos) << "stays in the loader";
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(Read(file), before) << "the file is untouched";
    }
    auto picture = Texture2D::Load(shot.string());
    ASSERT_NE(picture, nullptr);
    // The message panel, white, in the middle of the loader's blue screen.
    EXPECT_EQ(picture->GetPixel(540, 1300), Color32(255, 255, 255, 255));
    EXPECT_EQ(picture->GetPixel(20, 20), Color32(0x8e, 0xca, 0xe6, 255));
  }
}

TEST(BadFiles, AnEmptyProfileFileBecomesANewProfileAndSaysSo) {
  HeadlessGame game;
  // SQLite takes a file of zero length for a new database, unlike the 8192 bytes of garbage above.
  // There is no progress in it to protect, so the game goes on to the first level and only logs
  // what it did.
  Write(game.data() / "user.db", "");
  EXPECT_EQ(game.Run("", 40), 0);
  EXPECT_NE(game.Log().find("user.db was empty: a new profile is made in its place"), std::string::npos);
  EXPECT_NE(game.Log().find("Load level Level0001"), std::string::npos);
}

TEST(BadFiles, ACarelessCommandLineIsRefusedBeforeAnythingIsTouched) {
  HeadlessGame first;
  // A normal run first, so the profile folder has real contents that the refused runs must leave
  // alone.
  ASSERT_EQ(first.Run("", 40), 0);
  const fs::path data = first.data(), input = first.folder() / "input.jsonl";
  // A second name for the profile: comparing the paths as text would not match it with user.db, so
  // the refusal must come from where the link leads.
  fs::create_symlink(data / "user.db", first.folder() / "profile-link");
  struct Case {
    std::string log;
    const char* why;
  };
  const std::vector<Case> cases{
      {input.string(), "that is the --input script"},
      {(data / "user.db").string(), "the game keeps its user.db there"},
      {(first.folder() / "profile-link").string(), "the game keeps its user.db there"},
      {(data / "notifications.json").string(), "the game keeps its notifications.json there"},
      {(data / "device_id").string(), "the game keeps its device_id there"},
      {(data / "analytics" / "FireBaseProvider.jsonl").string(), "the game keeps its analytics files there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    // Holds the contents in the order of the file list, which the loop after the run repeats; the
    // index i pairs them up.
    std::vector<std::string> before;
    for (const char* f : {"user.db", "notifications.json", "device_id", "analytics/FireBaseProvider.jsonl"})
      before.push_back(Read(data / f));
    const std::string script = Read(input);
    const fs::path err = first.folder() / "stderr.txt";
    // The reason is read from stderr, since the log is the very file being refused. The exit code
    // is 1 here, against 2 for a script that cannot be played.
    EXPECT_EQ(RunGameWithStderr({"--headless", "--frames", "5", "--data-dir", data.string(), "--input", input.string(),
                                 "--log", c.log},
                                err),
              1);
    EXPECT_NE(Read(err).find("Cannot write the log to " + c.log + ": " + c.why), std::string::npos) << Read(err);
    size_t i = 0;
    for (const char* f : {"user.db", "notifications.json", "device_id", "analytics/FireBaseProvider.jsonl"})
      EXPECT_EQ(Read(data / f), before[i++]) << f;
    EXPECT_EQ(Read(input), script);
  }
}

TEST(BadFiles, ScriptsThatCannotBePlayedStopTheRunWithTheirReason) {
  TempFolder folder;
  struct Case {
    std::string input;  // a file, or the text of one
    std::string error;
  };
  // 2147483647 is the largest 32-bit int, so adding it to a positive volume would overflow.
  // 4294967297 is 2^32 + 1, which cut to 32 bits would be a valid brightness of 1. In the nested
  // case 22 characters precede the brackets and the outer object is level 1, so the 256th bracket
  // opens level 257, at column 22 + 256 = 278. /dev/zero has no end, so only a limit on the bytes
  // read can stop it.
  const std::vector<Case> cases{
      {"/dev/zero", "/dev/zero: longer than 64 MiB, the most a script may hold"},
      {R"({"frame": 2, "volume": 2147483647})", ":1: \"volume\" is a whole number of steps from -15 to 15"},
      {R"({"frame": 2, "brightness": 4294967297})", ":1: \"brightness\" is a whole number from 1 to 255"},
      {"{\"frame\": 2, \"accel\": " + std::string(300, '[') + std::string(300, ']') + "}",
       ":1: line 1, column 278: nested deeper than 256 arrays and objects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string file = c.input;
    // An opening brace marks the text of a script, which is written to a file first; anything else
    // is passed on as a path.
    if (c.input[0] == '{') {
      file = (folder.path() / "input.jsonl").string();
      Write(file, c.input + "\n");
    }
    const fs::path err = folder.path() / "stderr.txt";
    EXPECT_EQ(RunGameWithStderr({"--headless", "--frames", "5", "--data-dir", (folder.path() / "data").string(),
                                 "--input", file},
                                err),
              2);
    EXPECT_NE(Read(err).find(c.error), std::string::npos) << Read(err);
  }
}
