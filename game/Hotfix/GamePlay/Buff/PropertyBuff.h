#pragma once
#include "game/Hotfix/GamePlay/Buff/Buff.h"
#include "game/Hotfix/GamePlay/Buff/PropertyContent.h"
#include "game/Hotfix/GamePlay/Component/PropertyComponent.h"

#include <optional>
#include <vector>

// A bonus or malus of its content's pairs. Life and Magic pairs travel as Buff-source messages to
// the bearer (damage or healing over time); other pairs are added to its properties at every
// application and taken back at detach.
class PropertyBuff : public Buff {
public:
  std::optional<PropertyContent> mPropertyContent;
  std::vector<PropertyComponent::ValueItemPtr> mPropertyValueItemList; // the items it added

  void OnInitialize() override;
  void OnApply() override;
  void OnDetach() override;
  void OnRecalculateProperty() override;

private:
  void SendLifeOrMagic(int32_t type, const PropertyPair& pair);
};
