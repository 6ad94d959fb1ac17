#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"

#include <cstdint>
#include <string>

class SkillItemData;
class RedPointView;

// One row of the skill list: icon, name, level, the open level while the skill is closed, the
// highlight of the selected row, and the red point of a skill that can be raised. A click selects it.
class SkillItemView : public Engine::Component, public Engine::IPointerClickHandler {
public:
  Engine::Handle<Engine::RawImage> iconRawImage;
  Engine::Handle<Engine::Text> nameText;
  Engine::Handle<Engine::Text> levelText;
  Engine::Handle<Engine::Text> openLevelText;
  Engine::Handle<Engine::GameObject> selectedObject; // the highlight
  Engine::Handle<RedPointView> redPointView;         // watches the skill's own sub-key

  void SetData(int32_t skillId) { mSkillId = skillId; }
  // The skill module's item of this row, or null once the module is gone.
  SkillItemData* GetData() const;
  void Initialize();
  void UpdateView();
  void OnClickItem();

  void OnPointerClick(const Engine::PointerEventData& data) override;
  std::string TypeName() const override { return "SkillItemView"; }

private:
  int32_t mSkillId = 0; // the skill shown; its item is looked up in the open skill module
};
