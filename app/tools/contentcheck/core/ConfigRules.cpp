#include "app/tools/contentcheck/core/ConfigRules.h"

#include "engine/core/Log.h"
#include "game/Hotfix/Core/GameConfigData.h"
#include "game/Hotfix/Core/GameMain.h"

#include <fstream>
#include <sstream>

namespace ContentCheck {

void ConfigRules::Run() {
  const std::string where = std::string("../StreamingAssets/") + GameMain::GameConfigPathFileName;
  std::ifstream file(mRoot.parent_path() / "StreamingAssets" / GameMain::GameConfigPathFileName,
                     std::ios::binary);
  if (!file) {
    mReport.Error(where, "the configuration is missing; the game goes no further than its first screen");
    return;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  // The reader logs a member of the wrong kind and goes on with its default; here that is an error.
  Engine::Log::Capture capture;
  if (!GameConfigData::Parse(text.str(), error, where)) {
    mReport.Error(where, error);
    return;
  }
  for (const Engine::Log::Line& line : capture.Lines()) {
    if (line.level != Engine::LogLevel::Info) {
      mReport.Error(where, line.text);
    }
  }
}

} // namespace ContentCheck
