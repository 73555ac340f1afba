#include "foundation/LocaleService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/SafeCall.h"
#include "engine/data/Resources.h"
#include "platform/Platform.h"

namespace Core::Services {
namespace {

std::string ResourcePath(const std::string& code) { return "Localization/text_" + code; }

// The file name for messages ("Localization/text_EN.json"), or the resource path if it is gone.
std::string FileNameOf(const std::string& path) {
  auto file = Resources::Locate(path, ResourceLoader<TextAsset>::extensions);
  return file ? file->fileName : path;
}

// Decodes the UTF-8 sequence at `i` and moves past it. A byte that starts no valid sequence is
// taken alone, as a code point of its own outside Unicode's characters (0xDC00 + byte), so that
// it never passes for a real character.
std::string_view NextCharacter(std::string_view text, size_t& i, char32_t& codePoint) {
  auto byte = static_cast<unsigned char>(text[i]);
  size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
  bool valid = length != 0 && i + length <= text.size();
  codePoint = length <= 1 ? byte : byte & (0x7F >> length);
  for (size_t k = 1; valid && k < length; ++k) {
    auto next = static_cast<unsigned char>(text[i + k]);
    valid = (next & 0xC0) == 0x80;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (!valid) {
    length = 1;
    codePoint = 0xDC00 + byte;
  }
  std::string_view character = text.substr(i, length);
  i += length;
  return character;
}

// White space as the phone's text layer counts it: ASCII blanks and the Unicode space separators,
// so that a text holding only an ideographic or no-break space still counts as blank.
bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

bool IsBlank(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c;
    NextCharacter(text, i, c);
    if (!IsWhiteSpace(c)) return false;
  }
  return true;
}

}  // namespace

void LocaleTable::Put(LocaleData data) {
  auto it = index_.find(data.LocaleId);
  if (it != index_.end()) {
    entries_[it->second] = std::move(data);
    return;
  }
  index_.emplace(data.LocaleId, entries_.size());
  entries_.push_back(std::move(data));
}

const LocaleData* LocaleTable::Find(std::string_view id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

bool LoadLocaleResource(const std::string& path, LocaleTable& table) {
  std::shared_ptr<TextAsset> asset = Resources::Load<TextAsset>(path);
  if (!asset) return false;
  Json json = Json::parse(asset->text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) {
    Debug::LogError(FileNameOf(path) + (json.is_discarded() ? ": not valid JSON" : ": expected an array of texts"));
    return false;
  }
  for (size_t i = 0; i < json.size(); ++i) {
    const Json& entry = json[i];
    auto fault = [&](std::string_view what) {
      Debug::LogError(FileNameOf(path) + ": /" + std::to_string(i) + std::string(what));
    };
    if (!entry.is_object()) {
      fault(": expected an object with \"id\" and \"text\"");
      continue;
    }
    auto id = entry.find("id");
    if (id == entry.end() || id->is_null()) continue;
    if (!id->is_string()) {
      fault("/id: expected a string");
      continue;
    }
    LocaleData data{id->get<std::string>(), " "};
    auto text = entry.find("text");
    if (text != entry.end() && text->is_string())
      data.Text = text->get<std::string>();
    else if (text != entry.end() && !text->is_null())
      fault("/text: expected a string");
    table.Put(std::move(data));
  }
  return true;
}

LocaleService& LocaleService::Instance() {
  // The constructor registers itself first, so a use of the service from inside its own start-up
  // (a profile hook, say) finds it instead of making a second one. A start-up that raises (the
  // language could not be saved) leaves no instance behind: the next use starts afresh.
  if (!instance_) {
    try {
      owner_.reset(new LocaleService());
    } catch (...) {
      instance_ = nullptr;
      throw;
    }
  }
  return *instance_;
}

void LocaleService::Forget() {
  instance_ = nullptr;
  owner_.reset();
}

LocaleService::LocaleService() {
  instance_ = this;
  const std::string english = ResourcePath(*GetLanguageCode(DefaultLanguage));
  if (!LoadLocaleResource(english, defaultLocales))
    Debug::LogError("The English texts " + english + " cannot be loaded: every text shows its error form");
  Debug::Log(std::string("Default Language changed: ") + DefaultLanguage);

  std::string stored = profileLanguage.read ? profileLanguage.read() : std::string();
  SetLanguage(!stored.empty() ? stored : Platform::Device().SystemLanguage());
  Debug::Log("<color=yellow>LocaleService Run</color>");
}

const std::vector<SupportedLanguage>& LocaleService::SupportedLanguages() {
  // In the order the settings window steps through them.
  static const std::vector<SupportedLanguage> languages{
      {"English", "EN"},
      {"Russian", "RU"},
      {"German", "DE"},
      {"Spanish", "ES-EU"},
      {"French", "FR"},
      {"Spanish(LATAM)", "ES_LA"},
      {"Portuguese", "PT-EU"},
      {"Portuguese(BR)", "PT-BR"},
      {"Korean", "KO"},
      {"Japanese", "JA"},
      {"ChineseSimplified", "ZH-S"},
      {"ChineseTraditional", "ZH-T"},
      {"Italian", "IT"},
      {"Thai", "TH"},
      {"Indonesian", "ID"},
      {"Vietnamese", "VI"},
      {"Polish", "PL"},
      {"Turkish", "TR"},
  };
  return languages;
}

std::optional<std::string> LocaleService::GetLanguageCode(std::string_view lang) {
  for (const SupportedLanguage& language : SupportedLanguages())
    if (language.name == lang) return language.code;
  return std::nullopt;
}

Utility::Pair<std::string, std::string> LocaleService::SetLanguage(const std::string& lang,
                                                                   const std::function<void()>& callback) {
  currentLanguage_ = lang;
  if (profileLanguage.store) profileLanguage.store(lang);

  std::optional<std::string> code = GetLanguageCode(currentLanguage_);
  if (!code) {
    currentLanguage_ = DefaultLanguage;
    code = GetLanguageCode(currentLanguage_);
  }
  if (!LoadLocaleResource(ResourcePath(*code), _locales) && currentLanguage_ != DefaultLanguage) {
    currentLanguage_ = DefaultLanguage;
    code = GetLanguageCode(currentLanguage_);
    LoadLocaleResource(ResourcePath(*code), _locales);
  }

  onLanguageChanged.Invoke();
  Debug::Log("Language changed: " + lang + ", result: " + currentLanguage_);
  RefreshLocalizedFields();
  if (callback) callback();
  return {currentLanguage_, *code};
}

void LocaleService::RefreshLocalizedFields() {
  // By index, so that a registration added by one of the text functions is refreshed too.
  for (size_t i = 0; i < LocalizedFieldAction.size();) {
    if (!LocalizedFieldAction[i].First.label) {
      LocalizedFieldAction.erase(LocalizedFieldAction.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    auto registration = LocalizedFieldAction[i];  // a copy: the call may add registrations
    detail::SafeCall(registration.First.label.get(), "localised label",
                     [&] { registration.First.setText(registration.Second()); });
    ++i;
  }
}

void LocaleService::AddLocalizedFieldAction(LocalizedLabel label, std::function<std::string()> text) {
  LocalizedFieldAction.emplace_back(std::move(label), std::move(text));
  auto registration = LocalizedFieldAction.back();
  if (registration.First.label)
    detail::SafeCall(registration.First.label.get(), "localised label",
                     [&] { registration.First.setText(registration.Second()); });
}

std::string LocaleService::GetString(std::string_view localeId) const {
  const LocaleData* current = _locales.Find(localeId);
  if (!current) {
    // Once per id: a label that asks every frame must not flood the log.
    if (reportedMissing_.emplace(localeId).second)
      Debug::LogWarning(fmt::format("Text \"{}\" is missing in {}", localeId, currentLanguage_));
    return "[Error=" + std::string(localeId) + "]";
  }
  if (IsBlank(current->Text))
    if (const LocaleData* english = defaultLocales.Find(localeId)) return english->Text;
  return current->Text;
}

std::vector<std::string> LocaleService::GetStringArray(std::string_view localeId, char delimiter) const {
  std::string text = GetString(localeId);
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(delimiter, start)) != std::string::npos; start = at + 1)
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

bool LocaleService::IsContainsLocale(std::string_view localeId) const { return _locales.Contains(localeId); }

void LocaleService::SetString(const std::string& localeId, const std::string& value) {
  _locales.Put({localeId, value});
}

void LocaleService::PrintCharList() const {
  std::unordered_set<char32_t> seen;
  std::string line;
  for (const LocaleData& data : _locales) {
    for (size_t i = 0; i < data.Text.size();) {
      char32_t c;
      std::string_view character = NextCharacter(data.Text, i, c);
      if (seen.insert(c).second) line += character;
    }
  }
  Debug::Log(line);
}

}  // namespace Core::Services
