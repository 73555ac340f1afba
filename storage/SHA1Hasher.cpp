#include "storage/SHA1Hasher.h"

#include <openssl/evp.h>

#include <stdexcept>

SHA1Hasher::SHA1Hasher() : context_(EVP_MD_CTX_new()) {
  if (!context_) throw std::bad_alloc();
}

SHA1Hasher::~SHA1Hasher() { EVP_MD_CTX_free(context_); }

std::string SHA1Hasher::HexDigest(std::string_view utf8) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestInit_ex(context_, EVP_sha1(), nullptr) != 1 ||
      EVP_DigestUpdate(context_, utf8.data(), utf8.size()) != 1 ||
      EVP_DigestFinal_ex(context_, digest, &length) != 1)
    throw std::runtime_error("SHA-1 digest failed");
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out;
}
