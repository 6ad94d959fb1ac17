#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace SaveHost {

// A URL-encoded form body ("k=v&k2=v2", '+' for a space, %XX escapes), read strictly: a
// field outside `allowed`, a repeated field, a field without '=' or a broken escape makes
// the whole body not a form (nullopt).
std::optional<std::map<std::string, std::string>> ParseRequestForm(std::string_view body,
                                                                   const std::set<std::string>& allowed);

// The user ids the game's logins make: the device's identifier (hex digits) or an SDK
// account joined to the channel with "_". Letters, digits, '_', '-' and '.', 1 to 128 of
// them, and not only dots.
bool IsUserIdForm(std::string_view userId);

} // namespace SaveHost
