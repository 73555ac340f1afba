#pragma once
// Unicode lower-casing by the rules of a language (ICU's full case mapping): Turkish and
// Azerbaijani dotted and dotless i, the final sigma of Greek, the sharp s, Cyrillic and every
// other script. `language` is a BCP 47 language ("tr", "de", "zh-TW") or one of the game's
// codes ("TR", "PT-BR", "ZH-S"): only its first part is read; empty means no language rules.
// Text that is not valid UTF-8 comes back unchanged.

#include <string>
#include <string_view>

std::string ToLowerCase(std::string_view utf8, std::string_view language = {});
