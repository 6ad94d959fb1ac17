/*
 * Parses a JSON text once, then hands out its members as typed fields. Parse fails as a whole for
 * broken JSON or a top level that isn't an object, while a single bad member costs only a warning.
 * Each Read goes through Find, writes its field only after the kind has been checked, and ends in
 * WarnKind otherwise, so callers set their defaults before reading.
 */
#include "game/Hotfix/Core/ConfigJsonReader.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <limits>

namespace {

// 1-based line and column of a byte offset.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t byteOffset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < byteOffset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The library's message without its "[json.exception…]" prefix and position.
std::string Reason(const nlohmann::json::parse_error& e) {
  std::string_view what = e.what();
  // Cuts after the first ": " only, so later colons stay in the message; without one the whole
  // message is kept.
  if (size_t colon = what.find(": "); colon != std::string_view::npos) {
    what.remove_prefix(colon + 2);
  }
  return std::string(what);
}

} // namespace

std::optional<ConfigJsonReader> ConfigJsonReader::Parse(std::string_view text, std::string_view documentName,
                                                        std::string& error) {
  nlohmann::json document;
  // parse_error derives from nlohmann's exception class, so its handler has to come first or the
  // position would be lost.
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library reports the offset of the last byte it read.
    const size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    auto [line, column] = LineAndColumn(text, offset);
    error = fmt::format("{}: line {}, column {}: not valid JSON ({})", documentName, line, column, Reason(e));
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // Valid JSON the reader cannot hold (a number beyond any range).
    error = fmt::format("{}: not a readable document ({})", documentName, e.what());
    return std::nullopt;
  }
  if (!document.is_object()) {
    error =
        fmt::format("{}: line 1, column 1: expected one JSON object {{ ... }} with the settings, found {}",
                    documentName, document.type_name());
    return std::nullopt;
  }
  return ConfigJsonReader(std::move(document), documentName);
}

const nlohmann::json* ConfigJsonReader::Find(const char* member) const {
  auto it = mObject.find(member);
  // An explicit null counts as missing, so it raises no warning. The returned pointer points into
  // mObject and must not outlive this reader.
  if (it == mObject.end() || it->is_null()) {
    return nullptr;
  }
  return &*it;
}

void ConfigJsonReader::WarnKind(const char* member, const char* expected) const {
  Engine::Log::WarningF("{}: member \"{}\" should be {}; it keeps its default", mDocumentName, member,
                        expected);
}

void ConfigJsonReader::Read(const char* member, int32_t& field) const {
  const nlohmann::json* value = Find(member);
  if (value == nullptr) {
    return;
  }
  // The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence
  // two branches. 2147483647 is taken; 2147483648 fails the range check and falls through to the
  // warning, as does 1.0, which is stored as a float.
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      field = static_cast<int32_t>(number);
      return;
    }
  } else if (value->is_number_integer()) {
    const auto number = value->get<int64_t>();
    if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
      field = static_cast<int32_t>(number);
      return;
    }
  }
  WarnKind(member, "a whole number that fits in 32 bits");
}

void ConfigJsonReader::Read(const char* member, bool& field) const {
  const nlohmann::json* value = Find(member);
  if (value == nullptr) {
    return;
  }
  if (value->is_boolean()) {
    field = value->get<bool>();
    return;
  }
  WarnKind(member, "true or false");
}

void ConfigJsonReader::Read(const char* member, std::string& field) const {
  const nlohmann::json* value = Find(member);
  if (value == nullptr) {
    return;
  }
  if (value->is_string()) {
    field = value->get<std::string>();
    return;
  }
  WarnKind(member, "a text in double quotes");
}
