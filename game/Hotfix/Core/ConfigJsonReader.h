#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads the members of a small configuration document field by field: a
// missing member leaves the field as it is, other members are ignored, and a
// member of the wrong kind is reported (document, member, what was expected)
// and leaves the field as it is too.
class ConfigJsonReader {
public:
  // Parses the text as one JSON object. On failure returns nullopt and sets
  // `error` to the document name, the line and column, and what went wrong.
  static std::optional<ConfigJsonReader> Parse(std::string_view text, std::string_view documentName,
                                               std::string& error);

  void Read(const char* member, int32_t& field) const;
  void Read(const char* member, bool& field) const;
  void Read(const char* member, std::string& field) const;

private:
  ConfigJsonReader(nlohmann::json object, std::string_view documentName)
      : mObject(std::move(object)), mDocumentName(documentName) {}
  const nlohmann::json* Find(const char* member) const;
  void WarnKind(const char* member, const char* expected) const;

  nlohmann::json mObject;    // the document's top-level object
  std::string mDocumentName; // named in every message
};
