// GameConfig.txt, the configuration the game reads first.

#include "fuzz/FuzzInput.h"
#include "game/Hotfix/Core/GameConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput::QuietLog();
  std::string error;
  const std::optional<GameConfigData> config = GameConfigData::Parse(FuzzInput::Text(data, size), error);
  if (config) {
    (void)config->GetApi("/fuzz");
  } else if (error.empty()) {
    __builtin_trap(); // a refusal always says why
  }
  return 0;
}
