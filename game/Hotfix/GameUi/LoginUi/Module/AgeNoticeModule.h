#pragma once

#include "game/Hotfix/Core/GameModule.h"
#include "game/Hotfix/GameUi/LoginUi/Module/AgeNoticeModuleData.h"
#include "game/Package/PackageUi/AgeNoticeUi/AgeNoticeView.h"
#include "game/Package/PackageUi/Framework/ModuleViewSlot.h"

#include <memory>

namespace Engine {
class WebRequest;
}

// The age-rating notice: opened from the login screen, downloaded each time it opens.
class AgeNoticeModule : public GameModule {
public:
  void OnClose() override;

  // Shows AgeNoticeUi with the text held now and starts a fresh download; a failure keeps the
  // text and logs the warning "获取适龄提示失败: " with the reason.
  AgeNoticeView* ShowNoticeView();
  void RemoveNoticeView();
  AgeNoticeView* GetNoticeView() const { return mAgeNoticeView.Get(); }
  AgeNoticeModuleData& GetModuleData() { return mAgeNoticeModuleData; }

private:
  AgeNoticeModuleData mAgeNoticeModuleData;
  ModuleViewSlot<AgeNoticeView> mAgeNoticeView{ViewId::AgeNoticeUi}; // ageNoticeView
  std::shared_ptr<Engine::WebRequest> mRequest;                      // the download under way
};
