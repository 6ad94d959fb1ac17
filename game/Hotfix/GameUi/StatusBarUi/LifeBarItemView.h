#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/Hotfix/GameUi/StatusBarUi/StatusBarItemView.h"

#include <string>

// A fighter's life bar: filled to Life ÷ MaxLife.
class LifeBarItemView : public StatusBarItemView {
public:
  Engine::Handle<Engine::Image> bloodBarImage; // a filled image: the life left
  Engine::Handle<Engine::Image> lostImage;     // filled from the other end: the life lost (optional)

  void SetTargetActor(Actor* actor) override;
  // Reads the fighter's Life and MaxLife again (every late frame: a change shows at once).
  void UpdateLife();
  void SetLifePercent(float percent);
  float LifePercent() const { return mShownPercent; }

  std::string TypeName() const override { return "LifeBarItemView"; }

private:
  float mShownPercent = -1.0F; // the fill drawn now; below 0 before the first
};
