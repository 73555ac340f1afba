/*
 * Drives LocaleService with text resources that each test writes to a temporary folder, a fixed
 * device language and a string in place of the stored profile. SetUp writes the English table; a
 * test adds its other languages and then calls Start, which creates the service, so files for the
 * first language must exist by then. After that the tests switch languages and compare texts,
 * labels, log lines and the stored name. Service, hooks and resource roots are shared by the
 * process, so TearDown puts them back.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Resources.h"
#include "foundation/LocaleService.h"
#include "platform/Platform.h"
#include "tests/support/WorldFixture.h"

using Core::Services::LocaleService;
using Core::Services::LocalizedLabel;

namespace {
// Text resources written into a temporary asset root, the device language set, and the profile
// stood in for by a string that the service reads and writes through its hooks.
class LocaleServiceTest : public WorldFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("quirk-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "Localization");
    Resources::SetRoots({root_});
    device_ = &Platform::InstallRecorders().device;
    // Drops a service left by an earlier test, so the next Instance() starts afresh with the hooks
    // set below.
    LocaleService::Forget();
    LocaleService::profileLanguage.read = [this] { return profile; };
    LocaleService::profileLanguage.store = [this](const std::string& lang) {
      profile = lang;
      ++saves;
    };
    Write("EN", R"([{"id": "play", "text": "Play"}, {"id": "hint", "text": "Hint"},
                    {"id": "title", "text": "Tap the button"}, {"id": "only_en", "text": "English only"}])");
  }
  void TearDown() override {
    LocaleService::Forget();
    // The hooks capture this fixture, so they must be gone before it is destroyed.
    LocaleService::profileLanguage = {};
    Platform::Reset();
    Resources::SetRoots(saved_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& code, const std::string& json) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(root_ / "Localization" / ("text_" + code + ".json")) << json;
  }
  LocaleService& Start(const std::string& deviceLanguage) {
    // The device language must be in place before Instance(), because a new service picks its
    // first language during that call.
    device_->language = deviceLanguage;
    return LocaleService::Instance();
  }

  std::string profile;
  int saves = 0;

 private:
  // Filled when the fixture is constructed, before SetUp replaces the roots, so it holds the ones
  // to restore.
  std::vector<std::filesystem::path> saved_ = Resources::Roots();
  std::filesystem::path root_;
  FixedDeviceInfo* device_ = nullptr;
};

class FakeLabel : public Behaviour {
 public:
  std::string text;
};

LocalizedLabel LabelOf(FakeLabel* label) {
  // The lambda does the writing, so the service can fill a label without knowing its type.
  return {label, [ref = Ref<FakeLabel>(label)](const std::string& text) { ref->text = text; }};
}
}  // namespace

TEST_F(LocaleServiceTest, EntriesWithoutTextReadAsASpaceAndBlankTextsFallBackToEnglish) {
  Write("DE", R"([{"id": "play"}, {"id": "hint", "text": null}, {"id": "title", "text": " \u3000 "},
                  {"id": "de_only"}, {"text": "no id"}, {"id": null, "text": "null id"},
                  {"id": "stay", "text": "Bleib"}])");
  LocaleService& locale = Start("German");
  struct Case {
    const char* id;
    std::string expected;
  } cases[] = {
      {"play", "Play"},                  // no "text": English has the id
      {"hint", "Hint"},                  // null "text"
      {"title", "Tap the button"},       // only white space, an ideographic space among it
      {"de_only", " "},                  // no "text" and English lacks the id
      {"stay", "Bleib"},
      {"only_en", "[Error=only_en]"},    // the current table lacks it, though English has it
      {"nowhere", "[Error=nowhere]"},
  };
  for (const Case& c : cases) EXPECT_EQ(locale.GetString(c.id), c.expected) << c.id;
  EXPECT_FALSE(locale.IsContainsLocale(""));  // entries without an id were skipped
  // Five of the seven entries count: play, hint, title, de_only and stay. The one without an id
  // and the one with a null id are left out.
  EXPECT_EQ(locale.CurrentLocales().size(), 5u);
}

TEST_F(LocaleServiceTest, SwitchingGermanToFrenchKeepsTheGermanTextsThatFrenchLacks) {
  Write("DE", R"([{"id": "play", "text": "Spielen"}, {"id": "hint", "text": "Tipp"}])");
  Write("FR", R"([{"id": "play", "text": "Jouer"}])");
  LocaleService& locale = Start("German");
  // The new table is laid over the one in use: play is overwritten and hint stays German. The id
  // title exists in English alone, and a missing id is not looked up there, so it reads as an
  // error text.
  auto result = locale.SetLanguage("French");
  EXPECT_EQ(result.First, "French");
  EXPECT_EQ(result.Second, "FR");
  EXPECT_EQ(locale.GetString("play"), "Jouer");
  EXPECT_EQ(locale.GetString("hint"), "Tipp");
  EXPECT_EQ(locale.GetString("title"), "[Error=title]");
  EXPECT_EQ(profile, "French");
}

TEST_F(LocaleServiceTest, AnUnknownDeviceLanguageStartsInEnglishAndIsStoredAsReported) {
  LogCapture log;
  LocaleService& locale = Start("Ukrainian");
  EXPECT_EQ(locale.CurrentLanguage(), "English");
  EXPECT_EQ(locale.GetString("play"), "Play");
  EXPECT_EQ(profile, "Ukrainian");  // so the next start falls back again
  EXPECT_EQ(saves, 1);
  // The lines fix the order of a start: the fallback to English comes first, then the change with
  // both the requested and the resulting name, and the run line last.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Default Language changed: English",
                                                   "Language changed: Ukrainian, result: English",
                                                   "LocaleService Run"}));
}

TEST_F(LocaleServiceTest, TheStoredLanguageWinsOverTheDevice) {
  Write("FR", R"([{"id": "play", "text": "Jouer"}])");
  profile = "French";
  // No German file exists here, so following the device instead of the profile would show the
  // English "Play".
  EXPECT_EQ(Start("German").GetString("play"), "Jouer");
  EXPECT_EQ(LocaleService::Instance().CurrentLanguage(), "French");
}

TEST_F(LocaleServiceTest, ResourcesAreNamedByTheTableCodeNeverByTheGivenName) {
  // Spanish lives under ES-EU; a file named after the language, or a name shaped like a path,
  // must never be read.
  Write("ES-EU", R"([{"id": "play", "text": "Jugar"}])");
  // A decoy: if the resource name were built from the language name, "wrong file" would show up
  // below.
  Write("Spanish", R"([{"id": "play", "text": "wrong file"}])");
  LocaleService& locale = Start("Spanish");
  EXPECT_EQ(locale.GetString("play"), "Jugar");

  // The capture begins after the start, so it holds lines from the switches below alone.
  LogCapture log;
  struct Case {
    const char* lang;
    const char* current;
    const char* code;
  } cases[] = {
      {"../Localization/text_Spanish", "English", "EN"},  // outside the table
      {"Polish", "English", "EN"},                         // in the table, no resource here
      {"Spanish(LATAM)", "English", "EN"},                  // likewise (no ES_LA file here)
      {"Spanish", "Spanish", "ES-EU"},
  };
  for (const Case& c : cases) {
    auto result = locale.SetLanguage(c.lang);
    EXPECT_EQ(result.First, c.current) << c.lang;
    EXPECT_EQ(result.Second, c.code) << c.lang;
    // The name is stored as requested even when English took its place, so the stored name and the
    // current language may differ.
    EXPECT_EQ(profile, c.lang);
  }
  EXPECT_EQ(locale.GetString("play"), "Jugar");
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());  // no path was refused, nothing was broken
}

TEST_F(LocaleServiceTest, BrokenResourcesAreReportedWithTheFileAndTheGameGoesOn) {
  // Counting from zero, entry 1 is no object, entry 2 has a number as its id and entry 3 a number
  // as its text. These positions return in the paths of the expected errors.
  Write("IT", R"([{"id": "play", "text": "Gioca"}, "stray", {"id": 7, "text": "x"}, {"id": "hint", "text": 3}])");
  // The closing bracket is left out, so the whole file fails to parse and the switch to Turkish
  // ends in English.
  Write("TR", R"([{"id": "play", "text": "Oyna"})");
  LogCapture log;
  LocaleService& locale = Start("Italian");
  EXPECT_EQ(locale.GetString("play"), "Gioca");
  EXPECT_EQ(locale.GetString("hint"), "Hint");  // a text of the wrong kind is blank
  EXPECT_EQ(locale.SetLanguage("Turkish").First, "English");
  EXPECT_EQ(log.Lines(LogLevel::Error),
            (std::vector<std::string>{
                R"(Localization/text_IT.json: /1: expected an object with "id" and "text")",
                "Localization/text_IT.json: /2/id: expected a string",
                "Localization/text_IT.json: /3/text: expected a string",
                "Localization/text_TR.json: not valid JSON"}));
}

TEST_F(LocaleServiceTest, ALanguageChangeRefreshesLiveLabelsAndDropsDeadOnesWithoutSkipping) {
  Write("RU", R"([{"id": "play", "text": "Играть"}])");
  LocaleService& locale = Start("English");
  std::vector<std::string> order;
  locale.onLanguageChanged.Add([&] { order.push_back("changed"); });

  // Dead, dead, live, dead, live: dropping an entry must not step over the one after it.
  std::vector<FakeLabel*> labels;
  for (int i = 0; i < 5; ++i) {
    labels.push_back(GameObject::Create("label" + std::to_string(i))->AddComponent<FakeLabel>());
    // Adding a label runs its action at once, which is why the text is there before any language
    // change. The index is captured by value, so each action records its own number.
    locale.AddLocalizedFieldAction(LabelOf(labels.back()), [&locale, &order, i] {
      order.push_back("label" + std::to_string(i));
      return locale.GetString("play");
    });
  }
  EXPECT_EQ(labels[4]->text, "Play");  // set at once
  for (int i : {0, 1, 3}) Object::Destroy(labels[i]->gameObject());
  Step();
  // Removes what the actions recorded while the labels were added, leaving the language change
  // alone to be checked.
  order.clear();

  locale.SetLanguage("Russian", [&] { order.push_back("callback"); });
  EXPECT_EQ(labels[2]->text, "Играть");
  EXPECT_EQ(labels[4]->text, "Играть");
  // The event comes first, then the surviving labels in the order they were added, and the
  // caller's callback last, when the labels already show the new texts.
  EXPECT_EQ(order, (std::vector<std::string>{"changed", "label2", "label4", "callback"}));
  EXPECT_EQ(locale.LocalizedFieldActionCount(), 2u);
}

TEST_F(LocaleServiceTest, ArraysSplitAtEveryDelimiterAndTheCharacterListHasEachCharacterOnce) {
  Write("JA", R"([{"id": "list", "text": "あい,,う"}, {"id": "more", "text": "いえ"}])");
  LocaleService& locale = Start("Japanese");
  // Two commas side by side leave an empty piece between them, so positions in the array stay as
  // written.
  EXPECT_EQ(locale.GetStringArray("list", ','), (std::vector<std::string>{"あい", "", "う"}));
  EXPECT_EQ(locale.GetStringArray("missing", ','), (std::vector<std::string>{"[Error=missing]"}));
  // The literal is split because a hex escape takes every hex digit that follows, and the "a"
  // would be read as part of it.
  locale.SetString("list", "b\xff" "a");  // a stray byte counts as a character of its own
  LogCapture log;
  locale.PrintCharList();
  // Characters come in order of first use: three from the replaced list text, then two from
  // "more". The characters of the old list text no longer count.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"b\xff" "aいえ"}));
}

TEST_F(LocaleServiceTest, AStartUpThatRaisesLeavesNoServiceBehind) {
  // The hook is replaced before Start because the store happens during start-up, and its exception
  // must reach the caller of Instance().
  LocaleService::profileLanguage.store = [](const std::string&) { throw std::runtime_error("disk full"); };
  EXPECT_THROW(Start("German"), std::runtime_error);
  LocaleService::profileLanguage.store = [this](const std::string& lang) { profile = lang; };
  LocaleService& locale = Start("German");  // a new service, not the one that failed
  EXPECT_EQ(locale.CurrentLanguage(), "English");
  EXPECT_EQ(locale.GetString("play"), "Play");
}

TEST_F(LocaleServiceTest, AMissingIdIsLoggedOncePerId) {
  LocaleService& locale = Start("English");
  LogCapture log;
  // Nine lookups, six of them for missing ids, may give two warnings. Alternating the ids shows
  // that each one is remembered, not just the last.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(locale.GetString("nope"), "[Error=nope]");
    EXPECT_EQ(locale.GetString("other"), "[Error=other]");
    EXPECT_EQ(locale.GetString("play"), "Play");
  }
  EXPECT_EQ(log.Lines(LogLevel::Warning),
            (std::vector<std::string>{"Text \"nope\" is missing in English", "Text \"other\" is missing in English"}));
}
