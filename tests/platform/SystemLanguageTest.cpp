/*
 * Checks how a locale string becomes a language name and which environment variable supplies that
 * string. One table passes locales straight to the mapping; the other sets the process environment
 * and reads the answer through it.
 */
#include "platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <stdlib.h>

TEST(SystemLanguage, MapsLocalesToTheNamesTheGameLooksUp) {
  struct Case { const char* locale; const char* name; };
  // Case, the separator ("_" or "-"), the encoding after "." and the modifier after "@" make no
  // difference. The region matters only for some languages: "es_ES" and plain "es" give Spanish
  // while "es_AR" gives the Latin American name. An unrecognised language gives "Unknown", but an
  // empty, "C" or "POSIX" locale gives English.
  const Case cases[] = {
      {"ru_RU.UTF-8", "Russian"},
      {"en_US.UTF-8", "English"},
      {"de_AT", "German"},
      {"es_ES.UTF-8", "Spanish"},
      {"es", "Spanish"},
      {"es_MX.UTF-8", "Spanish(LATAM)"},  // the regional texts the game ships
      {"es_AR", "Spanish(LATAM)"},
      {"es-419", "Spanish(LATAM)"},
      {"es_US", "Spanish(LATAM)"},
      {"pt_BR.UTF-8", "Portuguese(BR)"},
      {"pt-BR", "Portuguese(BR)"},
      {"pt_PT", "Portuguese"},
      {"pt_AO", "Portuguese"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"zh-Hans-HK", "ChineseSimplified"},  // the script outranks the region
      {"zh-Hant-CN", "ChineseTraditional"},
      {"ja_JP.eucJP", "Japanese"},
      {"ko_KR", "Korean"},
      {"id_ID", "Indonesian"},
      {"in_ID", "Indonesian"},  // the old code
      {"vi_VN", "Vietnamese"},
      {"th_TH", "Thai"},
      {"tr_TR", "Turkish"},
      {"pl_PL", "Polish"},
      {"it_IT@euro", "Italian"},
      {"fr_CA", "French"},
      {"sr_RS@latin", "Serbian"},
      {"uk_UA", "Ukrainian"},       // named, though the game has no texts for it
      {"RU_ru", "Russian"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"tlh", "Unknown"},
      {"x", "Unknown"},
  };
  // The quotes keep the empty locale visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.name) << '"' << c.locale << '"';
}

TEST(SystemLanguage, LcAllThenLcMessagesThenLang) {
  struct Case { const char* all; const char* messages; const char* lang; const char* name; };
  const Case cases[] = {
      {"de_DE", "fr_FR", "ru_RU", "German"},
      {"", "fr_FR", "ru_RU", "French"},  // set but empty counts as unset
      {nullptr, nullptr, "ru_RU", "Russian"},
      {nullptr, nullptr, nullptr, "English"},
  };
  for (const auto& c : cases) {
    // A null value removes the variable, while "" sets it to empty; the table needs both. The last
    // argument of setenv, 1, overwrites an earlier value. Each row puts all three variables, so no
    // row depends on the one before.
    auto put = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    put("LC_ALL", c.all);
    put("LC_MESSAGES", c.messages);
    put("LANG", c.lang);
    EXPECT_EQ(SystemLanguageFromEnvironment(), c.name);
  }
}
