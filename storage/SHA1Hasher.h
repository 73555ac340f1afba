#pragma once
// SHA-1 of a text's UTF-8 bytes as 40 lower-case hexadecimal digits. The profile's integrity
// rows use it. Computed here rather than through a crypto library, whose start-up (providers,
// configuration) would cost the game's start more than every hash it takes.

#include <string>
#include <string_view>

class SHA1Hasher {
 public:
  std::string HexDigest(std::string_view utf8);
};
