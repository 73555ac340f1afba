#pragma once
// The game's texts in 18 languages, looked up by id. Two tables: English, loaded once and kept as
// the fallback for blank texts, and the current language's. The current table is never cleared:
// loading a language adds and replaces entries, so an id that language lacks keeps the text of
// a language loaded before it.
//
// The texts are the resources "Localization/text_<code>", JSON arrays of {"id", "text"}; the path
// is always built from the code of the language table below, never from a stored or reported name.
//
// The service stores the player's language in the profile, so its first use must come after the
// profile has loaded (the start-up sequence sees to that). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/LocaleData.h"
#include "foundation/Pair.h"

namespace Core::Services {

/// Texts by id, iterated in the order the ids were first added; putting an id again replaces its
/// text in place.
class LocaleTable {
 public:
  void Put(LocaleData data);
  const LocaleData* Find(std::string_view id) const;
  bool Contains(std::string_view id) const { return Find(id) != nullptr; }
  size_t size() const { return entries_.size(); }
  std::vector<LocaleData>::const_iterator begin() const { return entries_.begin(); }
  std::vector<LocaleData>::const_iterator end() const { return entries_.end(); }

 private:
  std::vector<LocaleData> entries_;
  std::map<std::string, size_t, std::less<>> index_;
};

struct SupportedLanguage {
  std::string name;  // also the name the device reports for its system language
  std::string code;  // names the text resource
};

/// A label that a registration keeps up to date: the object it lives on (the registration is
/// dropped once that object is freed) and how its text is set.
struct LocalizedLabel {
  Ref<Object> label;
  std::function<void(const std::string&)> setText;
};

class LocaleService {
 public:
  static constexpr const char* DefaultLanguage = "English";

  /// Where the player's language is kept. `read` answers the profile's `language` ("" when none);
  /// `store` sets it and saves the profile record. Both are empty until the profile is wired in:
  /// then the device language decides at every start and nothing is stored.
  struct ProfileLanguage {
    std::function<std::string()> read;
    std::function<void(const std::string&)> store;
  };
  static inline ProfileLanguage profileLanguage;

  /// The one service, made on first use: loads English, then the profile's language, or the
  /// device's when the profile has none.
  static LocaleService& Instance();
  /// Tests only: drops the service; the next Instance() starts afresh.
  static void Forget();

  /// The text of `localeId` in the current language; "[Error=<id>]" when the current table lacks
  /// the id (even when English has it), logged once per id; a blank text gives the English one
  /// where English has it.
  std::string GetString(std::string_view localeId) const;
  /// GetString split at every delimiter, empty pieces kept.
  std::vector<std::string> GetStringArray(std::string_view localeId, char delimiter) const;
  /// The current table has the id (optional texts such as second hints are tested with it).
  bool IsContainsLocale(std::string_view localeId) const;
  /// Puts a text into the current table, adding or replacing.
  void SetString(const std::string& localeId, const std::string& value);

  /// Stores `lang` in the profile as given (before any check, so an unknown name stays stored),
  /// loads its texts (English for a name outside the table or a missing resource), raises
  /// onLanguageChanged, refreshes the registered labels, then calls `callback`.
  /// Returns the language now current and its code.
  Utility::Pair<std::string, std::string> SetLanguage(const std::string& lang, const std::function<void()>& callback = {});
  const std::string& CurrentLanguage() const { return currentLanguage_; }

  /// The languages in the order the settings window steps through them.
  static const std::vector<SupportedLanguage>& SupportedLanguages();
  /// The code of a language name; nothing for a name outside the table.
  static std::optional<std::string> GetLanguageCode(std::string_view lang);

  /// Raised after every language load.
  Event<> onLanguageChanged;

  /// Keeps `label` showing what `text` returns: set now and after every language change, until
  /// the label's object is freed.
  void AddLocalizedFieldAction(LocalizedLabel label, std::function<std::string()> text);
  size_t LocalizedFieldActionCount() const { return LocalizedFieldAction.size(); }

  /// Logs one line of every distinct character of the current table's texts, each once, in order
  /// of first appearance: the character set a font for this language needs.
  void PrintCharList() const;

  const LocaleTable& DefaultLocales() const { return defaultLocales; }
  const LocaleTable& CurrentLocales() const { return _locales; }

 private:
  LocaleService();
  LocaleService(const LocaleService&) = delete;
  LocaleService& operator=(const LocaleService&) = delete;
  friend struct std::default_delete<LocaleService>;
  ~LocaleService() = default;

  void RefreshLocalizedFields();

  LocaleTable defaultLocales;  // English
  LocaleTable _locales;        // the current language, over every language loaded before it
  std::vector<Utility::Pair<LocalizedLabel, std::function<std::string()>>> LocalizedFieldAction;
  std::string currentLanguage_;
  mutable std::set<std::string, std::less<>> reportedMissing_;  // ids already logged as missing

  static inline LocaleService* instance_ = nullptr;
  static inline std::unique_ptr<LocaleService> owner_;
};

/// Reads a text resource ("Localization/text_EN") into `table`, entry by entry: a missing or null
/// "text" becomes " " (one space), an entry without an id is skipped. Bad entries are logged with
/// the file and the JSON path and skipped. False, with the table untouched, when the resource is
/// missing or is not a JSON array.
bool LoadLocaleResource(const std::string& path, LocaleTable& table);

}  // namespace Core::Services
