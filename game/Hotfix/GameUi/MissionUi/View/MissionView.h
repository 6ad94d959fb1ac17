#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <vector>

class CommonItemView0;

// The mission window (MissionUi): the main task's text ("MainTask", or "TaskCompleted" at the
// top level), the next stage with its award cells and the button that takes it, and the close
// button. Like the player screen it takes no notch offset.
class MissionView : public UiView {
public:
  Engine::Handle<Engine::Text> contentText;
  Engine::Handle<Engine::Text> stageText;
  Engine::Handle<Engine::GameObject> awardContainer; // the stage's award cells are made under it
  Engine::Handle<Engine::Button> takeButton;
  Engine::Handle<Engine::Text> takeButtonText;
  Engine::Handle<Engine::Button> closeButton;

  void UpdateView();
  void OnClickTakeButton();
  void OnClickCloseButton();
  size_t AwardCellCount() const { return mAwardCells.size(); }

  std::string TypeName() const override { return "MissionView"; }

protected:
  void OnCreate() override;

private:
  void ShowAwardCells(int32_t level);

  std::vector<Engine::Handle<CommonItemView0>> mAwardCells;
};
