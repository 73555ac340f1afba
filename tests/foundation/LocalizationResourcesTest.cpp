// Checks over the shipped text resources: each language parses, has every id English has, keeps
// the format items of the English texts, and English has every id the game looks up.

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "engine/data/Resources.h"
#include "foundation/GameSettings.h"
#include "foundation/IQLevelSettings.h"
#include "foundation/LocaleService.h"
#include "foundation/Format.h"
#include "foundation/ShopSettings.h"
#include "platform/Platform.h"
#include "tests/support/WorldFixture.h"

using Core::Services::LocaleService;

namespace {
using Texts = std::map<std::string, std::string>;

// The resource as written, checked entry by entry; failures name the file and the entry.
Texts ReadResource(const std::string& code) {
  Texts texts;
  std::string file = "Localization/text_" + code;
  auto asset = Resources::Load<TextAsset>(file);
  if (!asset) {
    ADD_FAILURE() << file << " is missing";
    return texts;
  }
  // With exceptions switched off, broken JSON gives a discarded value. That is no array, so the
  // check below reports it.
  nlohmann::json json = nlohmann::json::parse(asset->text, nullptr, false);
  if (!json.is_array()) {
    ADD_FAILURE() << file << " is not a JSON array";
    return texts;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    const auto& entry = json[i];
    // The order matters: contains() comes before each indexing, because the entry is const and
    // indexing a const object with an absent key is undefined.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("text") ||
        !entry["text"].is_string()) {
      ADD_FAILURE() << file << " /" << i << ": expected string \"id\" and \"text\"";
      continue;
    }
    std::string id = entry["id"], text = entry["text"];
    EXPECT_FALSE(text.find_first_not_of(" \t\r\n") == std::string::npos) << file << ": " << id << " is blank";
    // On a repeated id emplace keeps the first text and returns false, which makes the duplicate a
    // failure.
    EXPECT_TRUE(texts.emplace(id, text).second) << file << ": " << id << " appears twice";
  }
  return texts;
}

// The format items of a text ("{0}", "{1:00}"), as written; "{{" is a literal brace.
std::multiset<std::string> FormatItems(const std::string& text) {
  // A multiset ignores order but keeps counts, so a translation may move its items but not drop or
  // double one. "{0} of {1}" gives {0} and {1}; "{{0}}" gives nothing, as the second brace is
  // skipped with the first.
  std::multiset<std::string> items;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t end = text.find('}', i);
    // An unclosed brace ends the scan, and the items found so far are returned.
    if (end == std::string::npos) break;
    items.insert(text.substr(i, end - i + 1));
    i = end;
  }
  return items;
}

class LocalizationResourcesTest : public WorldFixture {
 protected:
  // The resource roots are left alone here, so the tests read the shipped files.
  void SetUp() override { Platform::InstallRecorders(); }
  void TearDown() override {
    LocaleService::Forget();
    Platform::Reset();
  }
};
}  // namespace

TEST_F(LocalizationResourcesTest, EveryLanguageHasEveryEnglishIdWithItsFormatItems) {
  const Texts english = ReadResource("EN");
  // With no English texts the loop over ids would check nothing, so the test stops here.
  ASSERT_FALSE(english.empty());
  for (const auto& language : LocaleService::SupportedLanguages()) {
    if (language.code == "EN") continue;
    SCOPED_TRACE(language.name);
    const Texts texts = ReadResource(language.code);
    // Counts texts equal to the English one. With 200 English ids the limit below is 200 / 20 =
    // 10, so nine copies pass and ten fail.
    size_t copies = 0;
    for (const auto& [id, englishText] : english) {
      auto it = texts.find(id);
      if (it == texts.end()) {
        ADD_FAILURE() << id << " is missing";
        continue;
      }
      // Items are compared as written, so {0:00} against {0} is a difference even though both use
      // argument 0.
      EXPECT_EQ(FormatItems(it->second), FormatItems(englishText)) << id << ": " << it->second;
      copies += it->second == englishText ? 1 : 0;
    }
    // The other direction: an id that English lacks is a leftover or a typing error in the
    // translation.
    for (const auto& [id, text] : texts) EXPECT_TRUE(english.count(id)) << id << " is unknown to English";
    // A few words are the same in both ("OK", "Vibration"); a file copied from English is not.
    EXPECT_LT(copies, english.size() / 20) << "texts left in English";
  }
}

TEST_F(LocalizationResourcesTest, EnglishHasEveryIdTheGameLooksUp) {
  // Gathers ids from three sources: names listed here, names built from level numbers, and names
  // held in settings assets. An id that the game starts to look up elsewhere has to be added by
  // hand.
  std::vector<std::string> ids = {
      "level_passed", "day_number", "set_language", "need_accelerometer",
      "notification_title_return24", "notification_text_return24",
      "notification_title_return48", "notification_text_return48",
  };
  // Titles start at level 0 but hints at level 1, which makes 31 titles and 30 hints.
  for (int level = 0; level <= 30; ++level) ids.push_back(Format("level_title_{0}", level));
  for (int level = 1; level <= 30; ++level) ids.push_back(Format("level_hint_{0}", level));
  IQLevelSettings* iq = IQLevelSettings::Instance();
  ASSERT_TRUE(iq);
  for (const std::string* id : {&iq->levelNumberText, &iq->levelDescriptionText, &iq->levelRequirementText,
                                &iq->levelsToNextIQLevelText})
    ids.push_back(*id);
  for (const IQLevelData& rank : iq->data) ids.push_back(rank.levelName);
  ShopSettings* shop = ShopSettings::Instance();
  ASSERT_TRUE(shop);
  for (const ShopItemData& item : shop->data)
    if (item.isDescriptionLocalized) ids.push_back(item.itemDescription);

  const Texts english = ReadResource("EN");
  for (const std::string& id : ids) EXPECT_TRUE(english.count(id)) << id;
}

TEST_F(LocalizationResourcesTest, EveryOfferedLanguageHasItsTexts) {
  GameSettings* settings = GameSettings::Instance();
  ASSERT_TRUE(settings);
  // Equal sizes, together with the lookups below, show that both lists hold the same languages,
  // provided no name is repeated.
  EXPECT_EQ(settings->availableLanguages.size(), LocaleService::SupportedLanguages().size());
  for (const std::string& name : settings->availableLanguages) {
    auto code = LocaleService::GetLanguageCode(name);
    // Must stop the test on failure, since the code is dereferenced on the next line.
    ASSERT_TRUE(code) << name << " is not in the language table";
    EXPECT_TRUE(Resources::Locate("Localization/text_" + *code, ResourceLoader<TextAsset>::extensions)) << name;
  }
}

TEST_F(LocalizationResourcesTest, TheServiceLoadsEveryLanguageUnderItsOwnName) {
  LogCapture log;
  LocaleService& locale = LocaleService::Instance();
  std::set<std::string> names;
  for (const auto& language : LocaleService::SupportedLanguages()) {
    // The loop switches one running service through all languages, so each switch starts from the
    // texts of the one before.
    auto result = locale.SetLanguage(language.name);
    EXPECT_EQ(result.First, language.name);
    EXPECT_EQ(result.Second, language.code);
    // A language that fell back to English, or lacked this id and kept the previous text, would
    // repeat a name and leave the set too small.
    names.insert(locale.GetString("set_language"));  // each language names itself differently
  }
  EXPECT_EQ(names.size(), LocaleService::SupportedLanguages().size());
  EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}
