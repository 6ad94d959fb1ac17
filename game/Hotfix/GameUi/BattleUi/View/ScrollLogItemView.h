#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/BattleUi/Module/ScrollLogItemData.h"

#include <string>

// One row of the battle log ("LogItem"): a message on a background that grows with it.
class ScrollLogItemView : public Engine::Component {
public:
  Engine::Handle<Engine::GameObject> backImage; // the background's rectangle
  Engine::Handle<Engine::GameObject> message;   // the message's rectangle
  Engine::Handle<Engine::Text> messageText;
  float backImageMinHeight = 37.0F;   // the row is never lower than this
  float messageTextMaxWidth = 575.0F; // longer messages wrap at this width

  void SetData(const ScrollLogItemData& scrollLogItemData);
  // Message width: its one-line width clamped to 0 … messageTextMaxWidth, height wrapped to that;
  // background: message + 4 wide and + 6 high; row: the larger of that and backImageMinHeight.
  void UpdateSize();

  std::string TypeName() const override { return "ScrollLogItemView"; }
};
