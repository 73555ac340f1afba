#include "platform/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// ISO 639 codes (with the old codes some systems still report) to names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 49> kLanguages{{
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"bs", "Bosnian"},    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},     {"iw", "Hebrew"},
    {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"in", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},    {"ja", "Japanese"},
    {"kk", "Kazakh"},     {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

// The subtags after the language code, lower-cased: "hant_tw" gives {"hant", "tw"}.
std::vector<std::string_view> Subtags(std::string_view rest) {
  std::vector<std::string_view> tags;
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find_first_of("_-", start);
    if (end == std::string_view::npos) end = rest.size();
    tags.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return tags;
}

// Spanish as written in the Americas ("419" is Latin America as a whole; the United States
// reads the Latin-American texts too). Spain and the rest of the world read the European ones.
bool IsLatinAmericanRegion(std::string_view tag) {
  static constexpr std::array<std::string_view, 21> kRegions{
      "419", "ar", "bo", "cl", "co", "cr", "cu", "do", "ec", "gt", "hn",
      "mx",  "ni", "pa", "pe", "pr", "py", "sv", "us", "uy", "ve"};
  return std::find(kRegions.begin(), kRegions.end(), tag) != kRegions.end();
}

// `rest` follows the language code, lower-cased, up to the codeset or modifier. A script subtag
// decides; without one, the regions that write traditional characters do.
bool IsTraditionalChinese(std::string_view rest) {
  bool traditionalRegion = false;
  for (std::string_view tag : Subtags(rest)) {
    if (tag == "hans") return false;
    if (tag == "hant") return true;
    if (tag == "tw" || tag == "hk" || tag == "mo") traditionalRegion = true;
  }
  return traditionalRegion;
}
}  // namespace

std::string SystemLanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or the tag form language[-script][-region].
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return "English";
  size_t split = base.find_first_of("_-");
  std::string language = Lower(base.substr(0, split));
  std::string rest = split == std::string_view::npos ? std::string() : Lower(base.substr(split + 1));
  if (language == "zh") return IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified";
  // The two regional forms the game has texts for.
  const std::vector<std::string_view> tags = Subtags(rest);
  if (language == "es" && std::any_of(tags.begin(), tags.end(), IsLatinAmericanRegion)) return "Spanish(LATAM)";
  if (language == "pt" && std::find(tags.begin(), tags.end(), "br") != tags.end()) return "Portuguese(BR)";
  for (const auto& [code, name] : kLanguages)
    if (code == language) return std::string(name);
  return "Unknown";
}

std::string SystemLanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguageFromLocale("");
}
