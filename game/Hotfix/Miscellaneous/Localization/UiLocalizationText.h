#pragma once

#include "engine/core/Component.h"
#include "game/Hotfix/Miscellaneous/Localization/UiLocalization.h"

// A view template's localized text: placed beside a Text, it writes the game text of its id into
// that Text on the first frame (template type "UiLocalization", field "id"). Templates name text
// ids this way and never carry player-facing words themselves.
class UiLocalizationText : public Engine::Component {
public:
  UiLocalization localization;

  std::string TypeName() const override { return "UiLocalization"; }

protected:
  void Awake() override;
  void Start() override { localization.Start(); }
};

// Registers the "UiLocalization" template type.
void RegisterUiLocalizationComponents();
