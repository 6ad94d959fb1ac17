#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModuleData.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"
#include "game/Package/PackageUi/NoticeUi/NoticeView.h"

#include <functional>
#include <memory>

namespace Engine {
class WebRequest;
}

// The notice board: its text is downloaded from the configured page each time it is needed;
// the first non-empty text of a login pass shows itself.
class NoticeModule : public GameModule {
public:
  void OnClose() override;

  // GET of the notice address. Success: the text is kept (and shown by itself the first time
  // it is not empty); failure: the warning "获取公告失败: " with the reason. `downloadFinished`
  // runs in both cases when given.
  void DownloadNoticeContent(std::function<void()> downloadFinished = {});
  NoticeView* ShowNoticeView();
  void RemoveNoticeView();
  NoticeView* GetNoticeView() const { return mNoticeView.Get(); }
  NoticeModuleData& GetModuleData() { return mNoticeModuleData; }
  bool IsDownloading() const { return mRequest != nullptr; }

private:
  void OnDownloaded(bool succeeded, const std::string& textOrReason);

  NoticeModuleData mNoticeModuleData;
  ModuleViewSlot<NoticeView> mNoticeView{ViewId::NoticeUi}; // noticeView
  std::shared_ptr<Engine::WebRequest> mRequest;             // the download under way
  std::vector<std::function<void()>> mWaiting;              // completion callbacks of it
};
