/*
 * Draws one item cost as an icon and a count, and fills a whole row of such views from a cost
 * list. Both count setters compare held with needed and pass the text and the result to
 * WriteCount, which sets the words and the colour together.
 */
#include "game/Hotfix/GameUi/CommonView/CostItemView0.h"

#include "engine/render/Texture.h"
#include "game/Hotfix/Miscellaneous/DataMediator.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Package/DataTable/TypeItemData.h"

void CostItemView0::SetIcon(int32_t itemId) {
  if (Engine::RawImage* icon = iconRawImage.Get()) {
    icon->SetTexture(Game::GetItemTextureDirectly(itemId));
  }
}

void CostItemView0::SetCount0(int64_t count, int64_t needCount) {
  WriteCount(Game::GetScaledCountString(needCount), count >= needCount);
}

void CostItemView0::SetCount1(int64_t count, int64_t needCount) {
  // The comparison uses the full numbers, not the shortened strings: 50 held of 50 needed is
  // enough, 49 is not.
  WriteCount(Game::GetScaledCountString(count) + "/" + Game::GetScaledCountString(needCount),
             count >= needCount);
}

void CostItemView0::WriteCount(const std::string& text, bool enough) {
  Engine::Text* label = countText.Get();
  if (label == nullptr) {
    return;
  }
  label->SetText(text);
  const GameDefine::Color color = enough ? GameDefine::normalColor : GameDefine::disabledColor;
  label->color = Engine::Color(color.r, color.g, color.b, color.a);
}

void CostItemView0::ShowCostList(const std::vector<Engine::Handle<CostItemView0>>& views,
                                 const std::vector<TypeItemData>* cost) {
  for (size_t index = 0; index < views.size(); ++index) {
    CostItemView0* view = views[index].Get();
    if (view == nullptr) {
      continue;
    }
    // Views and entries pair up by index. With three views and two entries the third view is
    // hidden; with four entries the fourth has no view and is not drawn. An empty handle is
    // skipped but still uses up its index.
    const bool shown = cost != nullptr && index < cost->size();
    view->gameObject().SetActive(shown);
    if (shown) {
      const TypeItemData& entry = (*cost)[index];
      view->SetIcon(entry.id);
      view->SetCount0(DataMediator::GetNormalItemCount(entry.id), entry.count);
    }
  }
}
