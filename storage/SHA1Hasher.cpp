/*
 * Hashes whole 64-byte blocks straight from the input, then a padded copy of the remainder, and
 * writes the five state words as hexadecimal. No state is kept between calls.
 */
#include "storage/SHA1Hasher.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {
// Assembling the word by shifts gives the same result on any host byte order and needs no
// alignment.
uint32_t BigEndian(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void Compress(std::array<uint32_t, 5>& h, const unsigned char* block) {
  uint32_t w[80];
  for (int i = 0; i < 16; ++i) w[i] = BigEndian(block + 4 * i);
  for (int i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
  uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
  for (int i = 0; i < 80; ++i) {
    uint32_t f, k;
    if (i < 20) {
      f = (b & c) | (~b & d);
      k = 0x5A827999;
    } else if (i < 40) {
      f = b ^ c ^ d;
      k = 0x6ED9EBA1;
    } else if (i < 60) {
      f = (b & c) | (b & d) | (c & d);
      k = 0x8F1BBCDC;
    } else {
      f = b ^ c ^ d;
      k = 0xCA62C1D6;
    }
    const uint32_t t = std::rotl(a, 5) + f + e + k + w[i];
    e = d;
    d = c;
    c = std::rotl(b, 30);
    b = a;
    a = t;
  }
  h[0] += a;
  h[1] += b;
  h[2] += c;
  h[3] += d;
  h[4] += e;
}
}  // namespace

std::string SHA1Hasher::HexDigest(std::string_view utf8) {
  std::array<uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  const auto* data = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t whole = utf8.size() / 64 * 64;
  for (size_t i = 0; i < whole; i += 64) Compress(h, data + i);
  // The tail, a 1 bit, zeros and the length in bits: one block or two.
  unsigned char tail[128] = {};
  const size_t rest = utf8.size() - whole;
  if (rest) std::memcpy(tail, data + whole, rest);
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes need 9 free bytes. With 55 bytes left they just fit in
  // 64; with 56 a second block is needed.
  const size_t tailSize = rest < 56 ? 64 : 128;
  const uint64_t bits = uint64_t(utf8.size()) * 8;
  // The length goes in big-endian, filled from the last byte backwards: "abc" is 24 bits, so the
  // final byte is 0x18.
  for (int i = 0; i < 8; ++i) tail[tailSize - 1 - size_t(i)] = static_cast<unsigned char>(bits >> (8 * i));
  for (size_t i = 0; i < tailSize; i += 64) Compress(h, tail + i);

  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(40);
  // The highest four bits come first and leading zeros are kept, so the result has 40 digits.
  for (uint32_t word : h)
    for (int shift = 28; shift >= 0; shift -= 4) out += hex[(word >> shift) & 0xF];
  return out;
}
