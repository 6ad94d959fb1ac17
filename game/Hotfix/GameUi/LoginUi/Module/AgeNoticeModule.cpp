/*
 * Shows the age notice with the text already held, then replaces that text when a download
 * succeeds. The request pointer doubles as the busy flag: while it is set, showing the screen
 * again starts no second download.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModule.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

REGISTER_GAME_MODULE(AgeNoticeModule);

void AgeNoticeModule::OnClose() {
  if (mRequest) {
    // The download's callback captures this module, so a request still under way is aborted rather
    // than left to run past the close.
    mRequest->Abort();
    mRequest.reset();
  }
  RemoveNoticeView();
}

AgeNoticeView* AgeNoticeModule::ShowNoticeView() {
  bool fresh = false;
  AgeNoticeView* view = mAgeNoticeView.Show(&fresh);
  if (view == nullptr) {
    Engine::Log::Error("AgeNoticeModule: the age notice screen could not be opened");
    return nullptr;
  }
  if (fresh) {
    view->onClose = [this] {
      RemoveNoticeView();
      DataMediator::PlaySound("Close");
    };
  }
  view->SetContent(mAgeNoticeModuleData.noticeContent);
  if (!mRequest) {
    const GameConfigData* config = GameMain::gameConfigData.get();
    // With no configuration the address is empty: Start then reports failure before it returns
    // null, so mRequest ends up null and the next showing tries again.
    mRequest = NoticeDownload::Start(config != nullptr ? config->GetAgeNoticeUrl() : std::string(),
                                     [this](bool succeeded, const std::string& textOrReason) {
                                       // Released on success and failure alike, so that the next
                                       // showing can download again.
                                       mRequest.reset();
                                       if (!succeeded) {
                                         Engine::Log::Warning("获取适龄提示失败: " + textOrReason);
                                         return;
                                       }
                                       mAgeNoticeModuleData.noticeContent = textOrReason;
                                       // Looked up again because the screen may have been removed
                                       // during the download; the text is kept for the next
                                       // showing either way.
                                       if (AgeNoticeView* shown = mAgeNoticeView.Get()) {
                                         shown->SetContent(textOrReason);
                                       }
                                     });
  }
  return view;
}

void AgeNoticeModule::RemoveNoticeView() {
  mAgeNoticeView.Remove();
}
