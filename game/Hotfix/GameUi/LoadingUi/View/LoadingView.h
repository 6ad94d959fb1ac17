#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/Hotfix/Miscellaneous/Ui/LinearTween.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>

// The loading screen of a scene change (view LoadingUi): a progress fill that moves to the
// target it is given, a line of text, and a notification once the fill has arrived at 100 %.
class LoadingView : public UiView {
public:
  Engine::Handle<Engine::Image> progressImage; // a filled image, 0 … 1
  Engine::Handle<Engine::Text> loadingText;
  std::string loadingTextId;             // Localization id written when shown (empty: none)
  float tweeningDuration = 1.0F;         // seconds of a move to a new target
  Engine::UiEvent<> OnLoadFinishedEvent; // the fill arrived at 1

  void OnShow() override;
  // Moves the fill from where it stands to `percent`, linearly over tweeningDuration.
  void SetTargetPercent(float percent);
  void SetProgressValue(float value);
  void SetLoadingText(const std::string& text);

  float GetCurrentPercent() const { return mCurrentPercent; }
  float GetTargetPercent() const { return mMove.Target(); }
  bool IsMoving() const { return mMove.IsRunning(); }

  std::string TypeName() const override { return "LoadingView"; }

protected:
  void Update() override;

private:
  void WriteFill(float value);

  float mCurrentPercent = 0.0F; // the fill shown
  LinearTween mMove;            // toward the target
};
