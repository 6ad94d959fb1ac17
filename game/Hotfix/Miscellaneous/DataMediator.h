#pragma once

#include "game/Package/DataTable/DataPair.h"
#include "game/Package/DataTable/TypeItemData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ItemData;

// The one way every screen and rule reads and changes item counts, asks for the player's
// level and shows item tips. The bag and player modules are found through the module
// registry on every call (opened on first need), so after a return to login the next call
// reaches the new modules. Main thread only.
class DataMediator {
public:
  DataMediator() = delete;

  // The count of the first bag record of the item (the one record of a stackable item).
  static int64_t GetNormalItemCount(int32_t id);
  static std::shared_ptr<ItemData> GetFirstItemById(int32_t id);
  static bool HasItem(int32_t id);
  static bool HasEnoughItem(int32_t id, int64_t count);
  // Every entry is held; true for an empty list.
  static bool HasEnoughItem(const std::vector<TypeItemData>& typeItemDataList);

  static void UpdateAddItem(int32_t id, int64_t count);
  static void UpdateAddItem(const TypeItemData& typeItemData) {
    UpdateAddItem(typeItemData.id, typeItemData.count);
  }
  // Entries one by one, in order.
  static void UpdateAddItem(const std::vector<TypeItemData>& typeItemDataList);
  static void UpdateRemoveItem(int32_t id, int64_t count);
  static void UpdateRemoveItem(const TypeItemData& typeItemData) {
    UpdateRemoveItem(typeItemData.id, typeItemData.count);
  }
  static void UpdateRemoveItemList(const std::vector<TypeItemData>& typeItemDataList);
  // Uses one of the item (potions only).
  static bool UseItem(int32_t id);

  // Whether `count` of the item is held; when not and `sendErrorCodeEvent`, shows its
  // lack-of-item tip.
  static bool CheckTipItemCount(int32_t id, int64_t count, bool sendErrorCodeEvent);
  // The same over a list, in order, stopping at the first shortage (one tip at most);
  // true for an absent list.
  static bool CheckTipItemCount(const std::vector<DataPair<int32_t, int32_t>>* dataPairList,
                                bool sendErrorCodeEvent);
  static bool CheckTipItemCount(const std::vector<TypeItemData>* typeItemDataList, bool sendErrorCodeEvent);

  static std::string GetItemName(int32_t id);
  // The item tip (with the view manager); nothing for null.
  static void ShowItemTip(const std::shared_ptr<ItemData>& itemData);
  static void ShowSelfItemTip(int32_t id, int64_t count);
  static void ShowOtherItemTip(int32_t id, int64_t count);

  // The player level held by the player module.
  static int32_t GetPlayerLevel();
  // The Player table has no row for the level after this one.
  static bool IsMaxLevel(int32_t playerLevel);

  // The red-point counters (opened on first need).
  static void SetRedPoint(std::string_view id, int32_t count, std::string_view parameter);
  static void SetOnceRedPoint(std::string_view id, int32_t count, std::string_view parameter);
  // Counts the game's own red points again after a change the bag does not announce (a level
  // bought, an award taken); nothing while the red points are not in use.
  static void UpdateRedPoints();

  static void PlaySound(std::string_view soundId);

  // Steps of the return to login that belong to the rooms of the world and the login
  // screen; each is skipped while empty.
  struct ReturnSteps {
    std::function<void()> destroyGameWorld; // GameWorld.Destroy(): closes the game mode
    std::function<void()> destroyManagers;  // the bullet, effect and model managers, the floating texts
    std::function<void()> showLoginView;    // a new LoginModule's ShowLoginView()
  };
  static ReturnSteps& GetReturnSteps();

  // Back to the login screen: the world, every module, the managers, the asset manager,
  // the user, then the login screen, in that order.
  static void ReturnToLogin();
  // Tears the play managers down (the bag and player modules are found anew on every call).
  static void Destroy();
};
