/*
 * Fills a map from atlas name to loaded atlas out of the sprite sheet table and answers lookups
 * from it synchronously. Initialize needs the table and the asset manager to be ready. Until it
 * has run, a request finds no entry and ends in the missing-atlas log. Static requests reach the
 * component through the handle set in Awake.
 */
#include "game/Hotfix/Miscellaneous/SpriteAtlas/TarnSpriteAtlasLoader.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "game/Hotfix/GameDocument/Table/SpriteSheetTable.h"
#include "game/Package/AssetManager/Tarn.h"

Engine::Handle<TarnSpriteAtlasLoader> TarnSpriteAtlasLoader::Instance;

void TarnSpriteAtlasLoader::RequestAtlas(std::string_view atlasName, const AtlasCallback& callbackAction) {
  if (TarnSpriteAtlasLoader* loader = Instance.Get()) {
    loader->OnAtlasRequested(atlasName, callbackAction);
  } else {
    Engine::Log::ErrorF("missing atlas: {}", atlasName);
  }
}

void TarnSpriteAtlasLoader::Awake() {
  Instance = this;
}

void TarnSpriteAtlasLoader::OnDestroy() {
  // Another loader's Awake may have taken the handle over, so only the loader it still points to
  // clears it.
  if (Instance.Get() == this) {
    Instance.Reset();
  }
}

void TarnSpriteAtlasLoader::Initialize() {
  mSpriteAtlasDictionary.clear();
  for (const auto& entry : SpriteSheetTable::instance().GetEntryList()) {
    // id: the atlas name views ask for; pathFileName: the atlas's asset path.
    auto node = Tarn::Instance().LoadAsset(entry->pathFileName);
    if (!node || !node->assetObject) {
      Engine::Log::ErrorF("load atlas failed: {}", entry->pathFileName);
      continue;
    }
    // An asset that loads but carries no sprite atlas gets no entry, so its name is first logged
    // when somebody requests it.
    if (node->spriteAtlas) {
      mSpriteAtlasDictionary[entry->id] = node->spriteAtlas;
    }
  }
}

void TarnSpriteAtlasLoader::OnAtlasRequested(std::string_view atlasName,
                                             const AtlasCallback& callbackAction) const {
  auto atlas = GetSpriteAtlas(atlasName);
  if (!atlas) {
    Engine::Log::ErrorF("missing atlas: {}", atlasName);
    return;
  }
  if (callbackAction) {
    callbackAction(atlas);
  }
}

std::shared_ptr<Engine::SpriteAtlas> TarnSpriteAtlasLoader::GetSpriteAtlas(std::string_view atlasName) const {
  // The map's transparent comparator lets find take the string_view without building a
  // std::string.
  auto found = mSpriteAtlasDictionary.find(atlasName);
  return found == mSpriteAtlasDictionary.end() ? nullptr : found->second;
}
