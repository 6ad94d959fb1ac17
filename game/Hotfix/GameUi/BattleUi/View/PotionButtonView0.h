#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Hotfix/GameUi/BattleUi/Module/PotionButtonData.h"

#include <optional>
#include <string>

// A potion button of the battle screen: shown with the count while the bag holds the potion.
class PotionButtonView0 : public Engine::Component {
public:
  Engine::Handle<Engine::Text> countText;

  void SetData(const PotionButtonData& potionButtonData) { mPotionButtonData = potionButtonData; }
  const std::optional<PotionButtonData>& GetData() const { return mPotionButtonData; }
  // Takes the bag's record again: hidden without one or at 0, else shown with its count.
  void UpdateView();

  std::string TypeName() const override { return "PotionButtonView0"; }

private:
  std::optional<PotionButtonData> mPotionButtonData;
};
