#include "game/Hotfix/GameUi/GameInfoUi/View/GameInfoView.h"

#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"

#include <algorithm>
#include <cctype>

namespace {

void Write(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* target = text.Get()) {
    target->SetText(value);
  }
}

// A host name, an IPv4 address or a bracketed IPv6 one, with an optional port: nothing that could
// change the address's path or scheme.
bool IsPingableAddress(const std::string& ip) {
  return !ip.empty() && ip.size() <= 253 && std::all_of(ip.begin(), ip.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
}

} // namespace

void GameInfoView::Update() {
  if (mData == nullptr) {
    return;
  }
  mData->duration += Engine::Time::UnscaledDeltaTime();
  if (mData->duration >= 1.0F) {
    Write(fpsText, Game::Format(Localization::GetText("GameInfo_Fps"), mData->frameCount));
    mData->frameCount = 0;
    mData->duration = 0.0F;
  } else {
    ++mData->frameCount;
  }
}

void GameInfoView::UpdateView() {
  const long long lag = mData != nullptr ? mData->networkLagTimeSpan.count() % 1000 : 0;
  Write(lagText, Game::Format(Localization::GetText("GameInfo_Lag"), lag));
  if (mPingReply) {
    Write(pingText, Game::Format(Localization::GetText("GameInfo_Ping"), *mPingReply));
  }
}

bool GameInfoView::StartPing(const std::string& ip) {
  StopPing();
  if (!IsPingableAddress(ip)) {
    return false;
  }
  const double started = Engine::Time::RealtimeSinceStartup();
  Engine::Handle<GameInfoView> self = this;
  Engine::WebRequestOptions options;
  options.timeout = std::chrono::seconds(5); // no answer by then is no reply
  mPing = Engine::WebRequest::Get(
      "http://" + ip + "/",
      [self, started](Engine::WebRequest& request) {
        GameInfoView* view = self.Get();
        if (view == nullptr) {
          return;
        }
        view->mPing.reset();
        // Any answer counts, an error page too; no answer at all is no reply.
        if (request.Succeeded() || request.ResponseCode() > 0) {
          view->mPingReply = static_cast<int>((Engine::Time::RealtimeSinceStartup() - started) * 1000.0);
          view->UpdateView();
        }
      },
      options);
  return true;
}

void GameInfoView::StopPing() {
  if (mPing != nullptr) {
    mPing->Abort();
    mPing.reset();
  }
}
