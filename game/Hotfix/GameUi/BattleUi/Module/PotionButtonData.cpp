/*
 * Looks the potion's bag record up afresh by its item id.
 */
#include "game/Hotfix/GameUi/BattleUi/Module/PotionButtonData.h"

#include "game/Hotfix/Miscellaneous/DataMediator.h"

void PotionButtonData::UpdateData() {
  itemData = DataMediator::GetFirstItemById(id);
}
