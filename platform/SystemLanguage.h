#pragma once
// The device's system language, from the POSIX locale. Answers with the language's English name
// written as one word ("English", "Russian", "ChineseSimplified", "ChineseTraditional", ...):
// the game looks these names up in its language table and stores them in the profile.
// A language it cannot name is "Unknown".

#include <string>
#include <string_view>

/// The name for a locale such as "ru_RU.UTF-8", "pt_BR", "zh_TW.Big5", "sr_RS@latin" or "zh-Hant".
/// Chinese follows its script subtag (Hans, Hant) when there is one, else it is traditional for
/// Taiwan, Hong Kong and Macau and simplified elsewhere. Spanish of the Americas ("es_MX",
/// "es-419") is "Spanish(LATAM)" and Brazilian Portuguese "Portuguese(BR)", the regional texts
/// the game ships; other regions take "Spanish" and "Portuguese". "C" and "POSIX" (programs
/// speak English there) and an empty locale are English.
std::string SystemLanguageFromLocale(std::string_view locale);

/// The locale that decides message language: LC_ALL, else LC_MESSAGES, else LANG (the first that
/// is set and not empty), mapped as above.
std::string SystemLanguageFromEnvironment();
