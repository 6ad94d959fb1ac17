#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/Hotfix/Miscellaneous/Ui/TwoStateButtonView0.h"

#include <string>
#include <vector>

// A row of page buttons of which one is selected.
class PageButtonGroup : public Engine::Component {
public:
  std::vector<Engine::Handle<TwoStateButtonView0>> pageButtonViewArray; // in page order

  // The button at the index is selected, every other one normal (an index outside the array
  // leaves them all normal).
  void SetPage(int index);

  std::string TypeName() const override { return "PageButtonGroup"; }
};
