#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Hotfix/GameUi/BattleUi/Module/SkillButtonData.h"

#include <optional>
#include <string>

// A skill button of the battle screen: the skill's icon and a dark fill over it for the part of
// the cooldown still to run.
class SkillButtonView0 : public Engine::Component {
public:
  Engine::Handle<Engine::RawImage> iconRawImage;
  Engine::Handle<Engine::Image> cooldownImage; // a filled image

  // Takes the button data and sets the icon of the skill's first Skill row.
  void Initialize(const SkillButtonData& skillButtonData);
  // No skill on this button: it hides at the next UpdateView.
  void Clear();
  // Shown only while the skill is opened and in use.
  void UpdateView();
  void SetCooldownPercent(float percent);
  const std::optional<SkillButtonData>& GetData() const { return mSkillButtonData; }
  // The skill id of the button, 0 without one.
  int32_t SkillId() const;

  std::string TypeName() const override { return "SkillButtonView0"; }

private:
  std::optional<SkillButtonData> mSkillButtonData;
  std::string mIconPath; // the icon loaded now, so a refresh does not load it again
};
