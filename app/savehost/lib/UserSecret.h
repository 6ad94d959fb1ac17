#pragma once

#include <string>
#include <string_view>

namespace SaveHost {

// The per-user secret that guards a record: made at the user's first upload and sent to
// the game once; the store keeps only its hash.
class UserSecret {
public:
  // 32 random bytes from the system's generator, as 64 lower-case hex digits.
  static std::string Issue();
  // Hex SHA-256 of the secret.
  static std::string Hash(std::string_view secret);
  // A secret as Issue makes them (anything else never matches a record).
  static bool IsWellFormed(std::string_view secret);
};

} // namespace SaveHost
