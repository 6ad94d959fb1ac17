// The answers of the game's web service: the cloud configuration, and a downloaded saved game
// (plain JSON, read by the record reader before it is checked as a save).

#include "fuzz/FuzzInput.h"
#include "game/Hotfix/Core/CloudConfigData.h"
#include "game/Hotfix/GameData/GameEntityJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  std::string error;
  const std::optional<CloudConfigData> config = CloudConfigData::Parse(FuzzInput::Text(data, size), error);
  if (!config && error.empty()) {
    __builtin_trap(); // a refusal always says why
  }
  const GameEntityJson::ReadResult record = GameEntityJson::FromJson(FuzzInput::Text(data, size));
  if (record.status == GameEntityJson::Status::Invalid && record.error.empty()) {
    __builtin_trap();
  }
  return 0;
}
