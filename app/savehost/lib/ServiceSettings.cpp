/*
 * Turns the command line into a ServiceSettings, starting from the struct's defaults and changing
 * just what the words name. A map ties each flag to a small reader that stores the value and tells
 * whether it was acceptable; the loop walks the words in pairs, flag then value, and stops at the
 * first one refused. Numbers go through one strict parser with a range for each flag.
 */
#include "app/savehost/lib/ServiceSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <map>

namespace SaveHost {

namespace {

// The whole text must be a decimal number: from_chars skips no spaces and takes no plus sign, and
// `ptr == end` refuses leftovers, so "80" passes while "80x", " 80" and "" do not.
bool ParseSettingNumber(const std::string& text, long long low, long long high, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

} // namespace

const char* ServiceSettings::Usage() {
  return "savehost [--address 127.0.0.1] [--port 8080] [--database saves.db] [--postgres CONNINFO]\n"
         "         [--package-url URL] [--qrcode-url URL] [--max-record-bytes N] [--threads N]\n"
         "         [--flush-each-commit yes|no]";
}

std::optional<ServiceSettings> ServiceSettings::FromCommandLine(const std::vector<std::string>& arguments,
                                                                std::string& error) {
  ServiceSettings settings;
  long long number = 0;
  const std::map<std::string, std::function<bool(const std::string&)>> readers = {
      {"--address",
       [&](const std::string& v) {
         settings.address = v;
         return !v.empty();
       }},
      {"--port",
       [&](const std::string& v) {
         // The comma expression stores the port just when the range check has passed, and yields
         // true even for port 0.
         return ParseSettingNumber(v, 0, 65535, number) && (settings.port = static_cast<int>(number), true);
       }},
      {"--database",
       [&](const std::string& v) {
         settings.database = v;
         return !v.empty();
       }},
      {"--postgres",
       [&](const std::string& v) {
         settings.postgres = v;
         return !v.empty();
       }},
      {"--package-url",
       [&](const std::string& v) {
         settings.packageUrl = v;
         return !v.empty();
       }},
      {"--qrcode-url",
       [&](const std::string& v) {
         settings.qrCodeUrl = v;
         return !v.empty();
       }},
      {"--max-record-bytes",
       [&](const std::string& v) {
         return ParseSettingNumber(v, 1024, 64LL * 1024 * 1024, number) &&
                (settings.maxRecordBytes = static_cast<size_t>(number), true);
       }},
      {"--threads",
       [&](const std::string& v) {
         return ParseSettingNumber(v, 1, 1024, number) && (settings.threads = static_cast<int>(number), true);
       }},
      {"--flush-each-commit",
       [&](const std::string& v) {
         settings.flushEachCommit = v == "yes";
         return v == "yes" || v == "no";
       }},
  };
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const auto reader = readers.find(arguments[i]);
    if (reader == readers.end()) {
      error = fmt::format("unknown argument \"{}\"", arguments[i]);
      return std::nullopt;
    }
    // The bounds test comes first, so a flag that ends the line fails here instead of reading past
    // the list.
    if (i + 1 >= arguments.size() || !reader->second(arguments[i + 1])) {
      error = fmt::format("{} needs a valid value", arguments[i]);
      return std::nullopt;
    }
  }
  return settings;
}

} // namespace SaveHost
