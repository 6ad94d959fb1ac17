#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class SpriteAtlas;
}

// Supplies sprite atlases by name: an object of the start scene that, once the tables are
// loaded, loads every atlas of the SpriteSheet table through the asset manager and then
// hands the loaded atlas to whoever asks for it by name. It lives in the game layer
// because the list of atlases is the game's SpriteSheet table.
class TarnSpriteAtlasLoader : public Engine::Component {
public:
  using AtlasCallback = std::function<void(const std::shared_ptr<Engine::SpriteAtlas>&)>;
  using AtlasRequestHandler =
      std::function<void(std::string_view atlasName, const AtlasCallback& callbackAction)>;

  // The loader while it lives; reads null once it is destroyed.
  static Engine::Handle<TarnSpriteAtlasLoader> Instance;
  // Where views and sprites ask for an atlas by name: the living loader's OnAtlasRequested,
  // or nothing (logged as missing) when there is none.
  static void RequestAtlas(std::string_view atlasName, const AtlasCallback& callbackAction);

  void Awake() override;
  void OnDestroy() override;

  // Loads every atlas of the SpriteSheet table again, replacing what was loaded before.
  void Initialize();
  // Answers with the atlas of that name; a name not loaded is logged and not answered.
  void OnAtlasRequested(std::string_view atlasName, const AtlasCallback& callbackAction) const;

  std::shared_ptr<Engine::SpriteAtlas> GetSpriteAtlas(std::string_view atlasName) const;
  size_t GetSpriteAtlasCount() const { return mSpriteAtlasDictionary.size(); }

private:
  std::map<std::string, std::shared_ptr<Engine::SpriteAtlas>, std::less<>>
      mSpriteAtlasDictionary; // atlas name (SpriteSheet id) -> loaded atlas
};
