#pragma once
// SHA-1 of a text's UTF-8 bytes as 40 lower-case hexadecimal digits, through OpenSSL's libcrypto.
// The profile's integrity rows use it; it keeps one digest context for reuse.

#include <string>
#include <string_view>

struct evp_md_ctx_st;

class SHA1Hasher {
 public:
  SHA1Hasher();
  ~SHA1Hasher();
  SHA1Hasher(const SHA1Hasher&) = delete;
  SHA1Hasher& operator=(const SHA1Hasher&) = delete;

  std::string HexDigest(std::string_view utf8);

 private:
  evp_md_ctx_st* context_;
};
