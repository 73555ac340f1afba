#include <gtest/gtest.h>

#include "engine/core/TextCase.h"

// Lower-casing follows the language's own rules, for every script the game is played in.
TEST(TextCaseTest, LowerCasesByTheRulesOfTheLanguage) {
  struct Case {
    const char* text;
    const char* language;
    const char* lower;
  };
  const Case cases[] = {
      {"ISTANBUL", "TR", "ıstanbul"},  // Turkish: I is the capital of dotless ı
      {"İSTANBUL", "TR", "istanbul"},  // and İ of i
      {"ISTANBUL", "EN", "istanbul"},
      {"İ", "EN", "i\u0307"},                   // elsewhere İ keeps its dot as a combining mark
      {"STRAẞE", "DE", "straße"},               // the capital sharp s
      {"Straße", "DE", "straße"},
      {"ПРИВЕТ Ёжик", "RU", "привет ёжик"},     // Cyrillic
      {"ΟΔΟΣ", "", "οδος"},                     // final sigma
      {"ĐƯỜNG", "VI", "đường"},
      {"ÇAĞRI", "tr-TR", "çağrı"},
      {"Hello 123", "", "hello 123"},
      {"", "TR", ""},
      {"\xff\xfe broken", "EN", "\xff\xfe broken"},  // not UTF-8: unchanged
  };
  for (const Case& c : cases) EXPECT_EQ(ToLowerCase(c.text, c.language), c.lower) << c.text << " " << c.language;
}
