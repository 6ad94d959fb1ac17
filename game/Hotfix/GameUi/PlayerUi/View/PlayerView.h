#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/Hotfix/Miscellaneous/Ui/TextPairView.h"
#include "game/Package/PackageUi/Framework/UiView.h"

#include <string>
#include <vector>

// The player screen (PlayerUi): the level and the hero's main attributes as label and value
// pairs (the labels come with the template), and the experience towards the next level. It
// follows level-ups and experience while it is open. Its creation step takes no notch offset.
class PlayerView : public UiView {
public:
  std::vector<Engine::Handle<TextPairView>> propertyPairViewArray; // row 0 the level, rows 1 … 9 the values
  Engine::Handle<TextPairView> experiencePairView;                 // "held/needed", or held at the top level
  Engine::Handle<Engine::Button> closeButton;

  // Property types of rows 1 … 9: MaxLife, MaxMagic, Attack, Power, Defense, Accuracy, Dodge,
  // Crit, CritResistance.
  static constexpr int32_t RowPropertyTypes[] = {10, 30, 50, 60, 70, 90, 100, 110, 120};

  // Nothing changes without a hero in play.
  void UpdateView();
  void OnClickCloseButton();

  std::string TypeName() const override { return "PlayerView"; }

protected:
  void OnCreate() override;
  void OnDestroy() override;

private:
  void OnLevelUp(int32_t level);
  void OnTypeItemChanged(int32_t type, int32_t id, int64_t count);
  void UpdateExperience(int32_t playerLevel);

  bool mSubscribed = false;
};
