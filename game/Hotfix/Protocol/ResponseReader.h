#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// Reads the members of one answer of the game's web service strictly: the text must be one
// JSON object; a member may be missing (the field keeps its default) but never of another
// kind. The first fault is kept with the member's name.
class ResponseReader {
public:
  ResponseReader(std::string_view text, std::string_view recordName);

  bool Ok() const { return mError.empty(); }
  const std::string& Error() const { return mError; }

  void Read(const char* member, int32_t& field);
  void Read(const char* member, std::string& field);

private:
  const nlohmann::json* Find(const char* member);
  void Fail(const char* member, const char* expected);

  nlohmann::json mObject;
  std::string mRecordName;
  std::string mError; // empty while every read went well
};
