/*
 * Makes, hashes and checks the secrets, with both the secret and its hash written as lower-case
 * hex. Issue draws random bytes and spells them out; Hash digests that spelled text, not the bytes
 * behind it, so the case of the letters matters, and IsWellFormed accepts lower case alone. A
 * failure in OpenSSL is thrown, so the caller gets no secret or hash at all.
 */
#include "app/savehost/lib/UserSecret.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace SaveHost {

namespace {

constexpr size_t SecretBytes = 32;
constexpr char SecretHexDigits[] = "0123456789abcdef";

std::string ToHex(const unsigned char* bytes, size_t count) {
  std::string hex;
  hex.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first: the byte 0x0b becomes "0b", two digits even for small values.
    hex.push_back(SecretHexDigits[bytes[i] >> 4U]);
    hex.push_back(SecretHexDigits[bytes[i] & 15U]);
  }
  return hex;
}

} // namespace

std::string UserSecret::Issue() {
  std::array<unsigned char, SecretBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system's random generator failed");
  }
  return ToHex(bytes.data(), bytes.size());
}

std::string UserSecret::Hash(std::string_view secret) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return ToHex(digest.data(), length);
}

bool UserSecret::IsWellFormed(std::string_view secret) {
  if (secret.size() != SecretBytes * 2) {
    return false;
  }
  for (const char c : secret) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

} // namespace SaveHost
