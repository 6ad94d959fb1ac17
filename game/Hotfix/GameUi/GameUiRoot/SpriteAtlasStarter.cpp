/*
 * Checks the sheet table once a frame and starts the atlas loader when rows appear.
 */
#include "game/Hotfix/GameUi/GameUiRoot/SpriteAtlasStarter.h"

#include "engine/core/GameObject.h"
#include "game/Hotfix/GameDocument/Table/SpriteSheetTable.h"
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"

void SpriteAtlasStarter::Update() {
  if (SpriteSheetTable::instance().GetEntryList().empty()) {
    return;
  }
  if (auto* loader = gameObject().GetComponent<TarnSpriteAtlasLoader>()) {
    loader->Initialize();
  }
  // Stops further updates, so Initialize is called once from here; this happens even when no
  // loader was found.
  SetEnabled(false);
}
