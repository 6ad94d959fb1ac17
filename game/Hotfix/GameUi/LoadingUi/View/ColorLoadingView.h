#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/Hotfix/Miscellaneous/Ui/LinearTween.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <functional>
#include <string>

// A colour cover over the whole screen (view ColorLoadingUi) that fades between transparent and
// opaque black: Close darkens the screen, Open lights it again.
class ColorLoadingView : public UiView {
public:
  Engine::Handle<Engine::Image> background; // the cover
  float tweenTime = 2.0F;                   // seconds of a fade

  // Fades from opaque to transparent (percent 1 → 0); `onComplete` runs once at the end.
  void Open(std::function<void()> onComplete = {});
  // Fades from transparent to opaque (percent 0 → 1).
  void Close(std::function<void()> onComplete = {});
  void OpenCustom(float time, std::function<void()> onComplete = {});
  void CloseCustom(float time, std::function<void()> onComplete = {});
  // Opens, then removes the cover view.
  void OpenRemoveView();
  // Stops a fade and clears the cover.
  void Reset();

  bool IsFading() const { return mFade.IsRunning(); }
  Engine::Color CurrentColor() const;

  std::string TypeName() const override { return "ColorLoadingView"; }

protected:
  void Update() override;

private:
  void StartFade(float from, float to, std::function<void()> onComplete);
  void WriteColor(float percent);

  Engine::Color mSourceColor{0, 0, 0, 0}; // transparent black
  Engine::Color mTargetColor{0, 0, 0, 1}; // opaque black
  LinearTween mFade;                      // the percent, from the source's 0 to the target's 1
  std::function<void()> mOnComplete;
};
