/*
 * Selects by comparing positions, so -1 clears the row; an unset handle still uses up its index.
 */
#include "game/Hotfix/Miscellaneous/Ui/PageButtonGroup.h"

void PageButtonGroup::SetPage(int index) {
  for (size_t i = 0; i < pageButtonViewArray.size(); ++i) {
    if (TwoStateButtonView0* button = pageButtonViewArray[i].Get()) {
      button->SetSelected(static_cast<int>(i) == index);
    }
  }
}
