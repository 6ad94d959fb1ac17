#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Looks up the texts shown to the player. Game texts come from the
// Localization table, texts shipped with the package from the
// PackageLocalization table (loaded first, so the start-up screens can speak),
// error messages from the ErrorCode table. A missing text is empty text.
class Localization {
public:
  // The game text; failing that, the package text; failing that, empty.
  static std::string GetText(std::string_view id);
  // The package text; failing that, the game text; failing that, empty.
  static std::string GetPackageText(std::string_view id);
  // The ErrorCode text of the code (looked up by its decimal text), or empty.
  static std::string GetErrorText(int32_t id);
};
