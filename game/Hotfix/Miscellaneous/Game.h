#pragma once

#include "game/Package/DataTable/TypeItemData.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Helpers every screen and rule shares: item names, compact counts, tips, error messages
// and the award window.
//
// The tip line, the message box, the award window and the sound manager belong to the
// interface rooms; they plug in through Presenters once, at start-up. A text shown while
// its presenter is missing goes to the log instead, so nothing the player should read is
// lost silently.
namespace Engine {
class GameObject;
class Texture;
} // namespace Engine
class BagItemView0;
class CommonItemView0;
class ItemData;

class Game {
public:
  Game() = delete;

  // Error code of the ErrorCode table whose text, a format of the item name, tells of a
  // missing item; codes -1999999 … -1000000 name the missing item (-code modulo 1000000).
  static constexpr int32_t LackOfItemErrorCode = -1000000;

  struct Presenters {
    std::function<void(const std::string& message)> showTipMessage;        // a floating tip
    std::function<void(const std::string& message)> showConfirmMessageBox; // one button; confirm closes it
    std::function<void(const std::vector<TypeItemData>& items)> showAwardList;     // the award window
    std::function<void(const std::vector<std::any>& objects)> showAwardObjectList; // the same for records
    std::function<void(std::string_view soundId)> playSound; // a sound of the Sound table
  };
  static Presenters& GetPresenters();

  // The Item table Name, or empty text for an id without a row.
  static std::string GetItemName(int32_t id);
  // Compact count: digits below 1000000; up to 100000000 the "Wan" format of count / 10000;
  // above it the "Yi" format of count / 100000000.
  static std::string GetScaledCountString(int64_t count);

  static void ShowTipMessage(const std::string& message);
  // Shows the localized text of `id` as a tip when it is not empty.
  static void ShowLocalizationText(std::string_view id);
  // Style 0: a floating tip; style 1: a one-button message box; other styles show nothing.
  static void ShowErrorMessage(const std::string& errorMessage, int32_t style);
  // The ErrorCode text of the code, or the lack-of-item message for codes that name an item.
  static void ShowErrorCodeMessage(int32_t errorCodeId, int32_t style);
  // The lack-of-item message for the item; nothing for an id without an Item row.
  static void ShowLackOfItemError(int32_t itemId, int32_t style);
  static int32_t GetItemErrorCodeId(int32_t itemId) { return -(1000000 + itemId); }
  // The text ShowErrorCodeMessage shows for the code (empty when it shows nothing).
  static std::string GetErrorCodeMessage(int32_t errorCodeId);

  // The award window, when there is at least one entry.
  static void ShowAwardList(const TypeItemData& typeItemData);
  static void ShowAwardList(const std::vector<TypeItemData>& typeItemDataList);
  // The same for bag records (std::shared_ptr<ItemData>), which show every type of item.
  static void ShowAwardList(const std::vector<std::any>& itemObjectList);

  static void PlaySound(std::string_view soundId);

  // Path of the item icons that need no table row ({0}: the decimal item id).
  static constexpr std::string_view ItemIconDirectPath = "GameUi/dependency/ItemIcon/png/{0}";
  // Templates of the item cell and of the common item display.
  static constexpr std::string_view BagItemPrefabPath = "GameUi/dependency/PrefabComponent/prefab/BagItem0";
  static constexpr std::string_view CommonItemPrefabPath =
      "GameUi/dependency/PrefabComponent/prefab/CommonItem0_0";

  // The icon at the Item row's IconPathFileName; null without a row or a loadable picture.
  static std::shared_ptr<Engine::Texture> GetItemTexture(int32_t id);
  // The icon at ItemIconDirectPath, without a table lookup.
  static std::shared_ptr<Engine::Texture> GetItemTextureDirectly(int32_t id);
  // Any picture by asset path; null for an empty path or one that cannot be loaded.
  static std::shared_ptr<Engine::Texture> GetTexture(std::string_view pathFileName);

  // A copy of the item cell template under the parent; null without a parent or template.
  // (Defined with the item displays, game/Hotfix/GameUi/CommonView.)
  static BagItemView0* AddBagItem(Engine::GameObject* parent);
  // The same, showing the record (set, initialised and updated); null for a null record.
  static BagItemView0* AddBagItem(Engine::GameObject* parent, const std::shared_ptr<ItemData>& itemData);
  // A copy of the common item display template under the parent.
  static CommonItemView0* AddCommonItemPrefab(Engine::GameObject* parent);

  // A format of the tables ("{0}" and "{1}" for the arguments); a format the arguments do not
  // fit is logged and gives the format text itself.
  template <class... Args> static std::string Format(const std::string& format, const Args&... args);

private:
  static void LogBadFormat(const std::string& format, const char* reason);
};

#include <fmt/format.h>

template <class... Args> std::string Game::Format(const std::string& format, const Args&... args) {
  try {
    return fmt::format(fmt::runtime(format), args...);
  } catch (const fmt::format_error& error) {
    LogBadFormat(format, error.what());
    return format;
  }
}
