/*
 * Turns item ids, counts and error codes into text and textures, and hands messages, awards and
 * sounds to the user interface. Output goes through the callbacks in Presenters, each tested
 * before use, so this code runs without any screen attached. Error display is a chain: an item id
 * becomes an error code, the code becomes text, and the style decides where the text appears.
 */
#include "game/Hotfix/Miscellaneous/Game.h"

#include "engine/core/Log.h"
#include "game/Hotfix/GameDocument/Table/ItemTable.h"
#include "game/Hotfix/Miscellaneous/GameDefine.h"
#include "game/Hotfix/Miscellaneous/Localization/Localization.h"
#include "game/Package/AssetManager/Tarn.h"

Game::Presenters& Game::GetPresenters() {
  static Presenters presenters;
  return presenters;
}

void Game::LogBadFormat(const std::string& format, const char* reason) {
  Engine::Log::ErrorF(
      "Game: the text format \"{}\" does not fit its arguments ({}); fix the text in its table", format,
      reason);
}

std::string Game::GetItemName(int32_t id) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  return row ? row->name : std::string();
}

// Both limits matter at equality: exactly CountMillion already gets the "Wan" text, and exactly
// CountYi still does. Negative counts are printed in full.
std::string Game::GetScaledCountString(int64_t count) {
  if (count < GameDefine::CountMillion) {
    return std::to_string(count);
  }
  if (count <= GameDefine::CountYi) {
    return Format(Localization::GetText("Wan"), count / GameDefine::CountWan);
  }
  return Format(Localization::GetText("Yi"), count / GameDefine::CountYi);
}

void Game::ShowTipMessage(const std::string& message) {
  if (GetPresenters().showTipMessage) {
    GetPresenters().showTipMessage(message);
  } else {
    Engine::Log::InfoF("Game: tip \"{}\"", message);
  }
}

void Game::ShowLocalizationText(std::string_view id) {
  const std::string text = Localization::GetText(id);
  if (!text.empty()) {
    ShowTipMessage(text);
  }
}

// Style 0 is a passing tip and 1 a confirm box; any other value shows nothing.
void Game::ShowErrorMessage(const std::string& errorMessage, int32_t style) {
  if (errorMessage.empty()) {
    return;
  }
  if (style == 0) {
    ShowTipMessage(errorMessage);
  } else if (style == 1) {
    if (GetPresenters().showConfirmMessageBox) {
      GetPresenters().showConfirmMessageBox(errorMessage);
    } else {
      Engine::Log::InfoF("Game: message box \"{}\"", errorMessage);
    }
  }
}

std::string Game::GetErrorCodeMessage(int32_t errorCodeId) {
  // Lack-of-item codes fill a block of 1000000 values running downwards from LackOfItemErrorCode,
  // with the item id in the last six digits.
  if (errorCodeId <= LackOfItemErrorCode && errorCodeId >= LackOfItemErrorCode - 999999) {
    // The sign is turned first because % keeps the sign of its left side; a code ending in 001205
    // gives item 1205.
    const int32_t itemId = (-errorCodeId) % 1000000;
    const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(itemId);
    if (!row) {
      // Empty text makes ShowErrorMessage do nothing, so an unknown item raises no half-filled
      // message.
      return {};
    }
    return Format(Localization::GetErrorText(LackOfItemErrorCode), row->name);
  }
  return Localization::GetErrorText(errorCodeId);
}

void Game::ShowErrorCodeMessage(int32_t errorCodeId, int32_t style) {
  ShowErrorMessage(GetErrorCodeMessage(errorCodeId), style);
}

void Game::ShowLackOfItemError(int32_t itemId, int32_t style) {
  if (!ItemTable::instance().GetEntry(itemId)) {
    return;
  }
  ShowErrorMessage(GetErrorCodeMessage(GetItemErrorCodeId(itemId)), style);
}

void Game::ShowAwardList(const TypeItemData& typeItemData) {
  ShowAwardList(std::vector<TypeItemData>{typeItemData});
}

void Game::ShowAwardList(const std::vector<TypeItemData>& typeItemDataList) {
  if (typeItemDataList.empty()) {
    return;
  }
  // Without a presenter the awards are dropped silently, whereas tips are at least logged.
  if (GetPresenters().showAwardList) {
    GetPresenters().showAwardList(typeItemDataList);
  }
}

void Game::ShowAwardList(const std::vector<std::any>& itemObjectList) {
  if (itemObjectList.empty()) {
    return;
  }
  if (GetPresenters().showAwardObjectList) {
    GetPresenters().showAwardObjectList(itemObjectList);
  }
}

void Game::PlaySound(std::string_view soundId) {
  if (GetPresenters().playSound) {
    GetPresenters().playSound(soundId);
  }
}

std::shared_ptr<Engine::Texture> Game::GetItemTexture(int32_t id) {
  const std::shared_ptr<const ItemTableEntry> row = ItemTable::instance().GetEntry(id);
  return row ? GetTexture(row->iconPathFileName) : nullptr;
}

// Builds the path from the id alone, so an item without a table row can still have an icon.
std::shared_ptr<Engine::Texture> Game::GetItemTextureDirectly(int32_t id) {
  return GetTexture(Format(std::string(ItemIconDirectPath), id));
}

// An empty path, a failed load and an invalid sprite all give null, so callers need only one test.
std::shared_ptr<Engine::Texture> Game::GetTexture(std::string_view pathFileName) {
  if (pathFileName.empty()) {
    return nullptr;
  }
  const std::shared_ptr<TarnAssetNode> node = Tarn::Instance().LoadSprite(pathFileName);
  return node && node->sprite.IsValid() ? node->sprite.texture : nullptr;
}
