// The saved-game loader: the file's bytes unscrambled and read with their integrity check; and
// the same reader on plain text, as a cloud download arrives.

#include "fuzz/FuzzInput.h"
#include "game/Hotfix/GameData/GameEntityJson.h"
#include "game/Package/Utility/Scramble.h"

namespace {

void CheckRoundTrip(const GameEntityJson::ReadResult& read) {
  if (read.status != GameEntityJson::Status::Ok) {
    return;
  }
  // Whatever loads saves and loads again as the same record.
  const GameEntityJson::ReadResult again =
      GameEntityJson::FromSavedJson(GameEntityJson::ToSignedJson(read.entity));
  if (again.status != GameEntityJson::Status::Ok ||
      GameEntityJson::ToJson(again.entity) != GameEntityJson::ToJson(read.entity)) {
    __builtin_trap();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  std::string bytes(FuzzInput::Text(data, size));
  CheckRoundTrip(GameEntityJson::FromSavedJson(bytes));
  Scramble::Apply(std::span<char>(bytes.data(), bytes.size()));
  CheckRoundTrip(GameEntityJson::FromSavedJson(bytes));
  return 0;
}
