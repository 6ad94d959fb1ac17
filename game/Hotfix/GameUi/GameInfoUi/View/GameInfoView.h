#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/GameInfoUi/Module/GameInfoModuleData.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class WebRequest;
}

// The frame rate, lag and ping read-outs in a corner of the screen, above everything.
class GameInfoView : public UiView {
public:
  Engine::Handle<Engine::Text> fpsText;
  Engine::Handle<Engine::Text> lagText;
  Engine::Handle<Engine::Text> pingText;

  // The module's counters (not owned: the module outlives its view).
  void SetModuleData(GameInfoModuleData* data) { mData = data; }
  // Writes the lag and, once a ping has answered, its reply time.
  void UpdateView();
  void OnShow() override { UpdateView(); }
  void OnRemove() override { StopPing(); }

  // Measures how long the address takes to answer a web request (a host name or address, with an
  // optional port; anything else is refused). The reply time shows once it answers.
  bool StartPing(const std::string& ip);
  void StopPing();
  std::optional<int> PingReplyMilliseconds() const { return mPingReply; }

  std::string TypeName() const override { return "GameInfoView"; }

protected:
  void Update() override;
  void OnDestroy() override { StopPing(); }

private:
  GameInfoModuleData* mData = nullptr;
  std::shared_ptr<Engine::WebRequest> mPing; // the ping under way
  std::optional<int> mPingReply;             // milliseconds of the last answer
};
