#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// A device identifier that stays the same across launches: made once at random (32 hex
// digits) and kept in the persistent folder as "device-id" and, written after it, its copy
// "device-id.bak", each replaced the crash-safe way (SafeFile). A copy that is missing,
// empty, not an identifier or not a regular file is restored from the other one, with a
// warning; only when neither holds one is a new identifier made (an error when something
// was there, since a saved game may now have no owner).
class DeviceIdentifier {
public:
  static constexpr const char* FileName = "device-id";

  struct Result {
    std::string id;
    bool made = false;    // no stored identifier was usable: `id` is new
    bool damaged = false; // a stored copy was there but did not hold an identifier
  };

  // The identifier kept in `folder`, made and stored there when there is none.
  static Result Load(const std::filesystem::path& folder);
  // Load of the persistent data folder; only the identifier.
  static std::string Get();
  // Stores `id` in both copies. False, with the reason in `error`, when a copy could not be
  // written; the other one may still hold it.
  static bool Store(const std::filesystem::path& folder, std::string_view id, std::string* error = nullptr);
  // Whether `text` is an identifier this class makes: 32 lowercase hexadecimal digits.
  static bool IsWellFormed(std::string_view text);
  // A new random identifier.
  static std::string Make();
};

} // namespace Engine
