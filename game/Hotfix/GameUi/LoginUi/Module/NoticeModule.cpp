/*
 * Keeps the login notice current by running at most one download at a time, storing the text that
 * arrives and passing it to the notice view if one is open. Callers that ask while a request is
 * under way join its queue, and the queue is run when that request ends, whether it succeeded or
 * failed. Opening the view shows the stored text at once and starts or joins a download.
 */
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeModule.h"

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "game/Hotfix/Core/GameMain.h"
#include "game/Hotfix/Core/GameModuleManager.h"
#include "game/Hotfix/GameUi/LoginUi/Module/NoticeDownload.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"

REGISTER_GAME_MODULE(NoticeModule);

void NoticeModule::OnClose() {
  // A notice that arrives after the module closed has nobody to go to.
  if (mRequest) {
    mRequest->Abort();
    mRequest.reset();
  }
  // Callbacks still queued are dropped without being run.
  mWaiting.clear();
  RemoveNoticeView();
}

void NoticeModule::DownloadNoticeContent(std::function<void()> downloadFinished) {
  if (downloadFinished) {
    mWaiting.push_back(std::move(downloadFinished));
  }
  if (mRequest) {
    return; // one download serves every caller
  }
  const GameConfigData* config = GameMain::gameConfigData.get();
  const std::string url = config != nullptr ? config->GetNoticeUrl() : std::string();
  // With no address the completion runs inside Start, before mRequest is assigned. The callback is
  // queued above so that it is found even then.
  mRequest = NoticeDownload::Start(url, [this](bool succeeded, const std::string& textOrReason) {
    OnDownloaded(succeeded, textOrReason);
  });
}

void NoticeModule::OnDownloaded(bool succeeded, const std::string& textOrReason) {
  mRequest.reset();
  if (succeeded) {
    mNoticeModuleData.noticeContent = textOrReason;
    if (NoticeView* view = mNoticeView.Get()) {
      view->SetContent(textOrReason);
    }
    if (!mNoticeModuleData.hasAutoShowedNotice && !textOrReason.empty()) {
      // Set before the view opens, because ShowNoticeView starts another download whose completion
      // comes back through here.
      mNoticeModuleData.hasAutoShowedNotice = true;
      ShowNoticeView();
    }
  } else {
    Engine::Log::Warning("获取公告失败: " + textOrReason);
  }
  // The list is taken out first, so a callback may queue a new download without changing the
  // vector being walked.
  std::vector<std::function<void()>> waiting = std::move(mWaiting);
  mWaiting.clear();
  for (const auto& finished : waiting) {
    finished();
  }
}

NoticeView* NoticeModule::ShowNoticeView() {
  bool fresh = false;
  NoticeView* view = mNoticeView.Show(&fresh);
  if (view == nullptr) {
    Engine::Log::Error("NoticeModule: the notice screen could not be opened");
    return nullptr;
  }
  if (fresh) {
    view->onClose = [this] {
      RemoveNoticeView();
      DataMediator::PlaySound("Close");
    };
  }
  // The view's own initialisation fetches the text again; it shows what is held meanwhile.
  DownloadNoticeContent();
  view->SetContent(mNoticeModuleData.noticeContent);
  return view;
}

void NoticeModule::RemoveNoticeView() {
  mNoticeView.Remove();
}
