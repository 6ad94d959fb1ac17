// Game's item cell helpers live with the item displays they make.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefab/Instantiate.h"
#include "engine/prefab/Prefab.h"
#include "game/Hotfix/GameUi/BagUi/Module/ItemData.h"
#include "game/Hotfix/GameUi/CommonView/BagItemView0.h"
#include "game/Hotfix/GameUi/CommonView/CommonItemView0.h"
#include "game/Hotfix/Miscellaneous/Game.h"
#include "game/Package/AssetManager/Tarn.h"

namespace item_prefabs {

// A copy of the template at the path under the parent; null without a parent or template. The
// parsed tree is kept on the asset's node, so a grid of cells parses it once.
Engine::GameObject* Copy(std::string_view path, Engine::GameObject* parent) {
  if (parent == nullptr) {
    return nullptr;
  }
  const std::shared_ptr<TarnAssetNode> node = Tarn::Instance().LoadAsset(path);
  if (!node || !node->assetObject) {
    Engine::Log::ErrorF("Game: the item template {} can't be loaded", path);
    return nullptr;
  }
  if (!node->prefab) {
    node->prefab = Engine::Prefab::Parse(node->assetObject->GetText(), std::string(path));
  }
  return node->prefab ? Engine::Instantiate(*node->prefab, parent) : nullptr;
}

} // namespace item_prefabs

BagItemView0* Game::AddBagItem(Engine::GameObject* parent) {
  Engine::GameObject* copy = item_prefabs::Copy(BagItemPrefabPath, parent);
  return copy != nullptr ? copy->GetComponent<BagItemView0>() : nullptr;
}

BagItemView0* Game::AddBagItem(Engine::GameObject* parent, const std::shared_ptr<ItemData>& itemData) {
  if (!itemData) {
    return nullptr;
  }
  BagItemView0* cell = AddBagItem(parent);
  if (cell != nullptr) {
    cell->SetData(itemData);
    cell->Initialize();
    cell->UpdateView();
  }
  return cell;
}

CommonItemView0* Game::AddCommonItemPrefab(Engine::GameObject* parent) {
  Engine::GameObject* copy = item_prefabs::Copy(CommonItemPrefabPath, parent);
  return copy != nullptr ? copy->GetComponent<CommonItemView0>() : nullptr;
}
