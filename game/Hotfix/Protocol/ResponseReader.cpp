/*
 * Parses the answer once in the constructor, then copies single members into the caller's fields.
 * Both Read methods go through Find, which yields nothing once mError is set, so the first fault
 * is kept and later fields stay untouched.
 */
#include "game/Hotfix/Protocol/ResponseReader.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

ResponseReader::ResponseReader(std::string_view text, std::string_view recordName) : mRecordName(recordName) {
  // The last argument turns parse exceptions off: bad text gives a discarded value instead.
  mObject = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (mObject.is_discarded()) {
    mError = fmt::format("{}: the answer is not JSON ({} bytes)", mRecordName, text.size());
  } else if (!mObject.is_object()) {
    mError = fmt::format("{}: the answer is not a JSON object", mRecordName);
  }
}

const nlohmann::json* ResponseReader::Find(const char* member) {
  if (!Ok()) {
    return nullptr;
  }
  const auto it = mObject.find(member);
  // A member that is null counts as missing, so the field keeps its default without a fault.
  return it == mObject.end() || it->is_null() ? nullptr : &*it;
}

void ResponseReader::Fail(const char* member, const char* expected) {
  mError = fmt::format("{}: member \"{}\" is not {}", mRecordName, member, expected);
}

void ResponseReader::Read(const char* member, int32_t& field) {
  const nlohmann::json* value = Find(member);
  if (value == nullptr) {
    return;
  }
  // The parser stores non-negative integers as unsigned: 5 is taken here, -5 below, while
  // 3000000000 fits neither branch and fails.
  if (value->is_number_unsigned() && value->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) {
    field = static_cast<int32_t>(value->get<uint64_t>());
    return;
  }
  if (value->is_number_integer() && !value->is_number_unsigned()) {
    const int64_t wide = value->get<int64_t>();
    if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
      field = static_cast<int32_t>(wide);
      return;
    }
  }
  Fail(member, "a 32-bit integer");
}

void ResponseReader::Read(const char* member, std::string& field) {
  const nlohmann::json* value = Find(member);
  if (value == nullptr) {
    return;
  }
  if (!value->is_string()) {
    Fail(member, "a text");
    return;
  }
  field = value->get<std::string>();
}
