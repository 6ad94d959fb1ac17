/*
 * Turns an asset path into a decoded clip, keeping a weak reference so that players of the same
 * path share it. The result separates a path the asset manager does not know (hasEntry false) from
 * a known one without a usable clip (hasEntry true, clip null).
 */
#include "game/Hotfix/Core/GameSound/GameSoundClipLoader.h"

#include "engine/core/Log.h"
#include "game/Package/AssetManager/Tarn.h"

#include <string>
#include <unordered_map>

namespace {

// Clips by asset path, kept only while some player holds them.
std::unordered_map<std::string, std::weak_ptr<const Engine::AudioClip>>& Clips() {
  static std::unordered_map<std::string, std::weak_ptr<const Engine::AudioClip>> clips;
  return clips;
}

std::shared_ptr<const Engine::AudioClip> Decode(const TarnAssetNode& node, std::string_view pathFileName) {
  if (node.assetObject) {
    std::string why;
    auto clip = Engine::AudioClip::FromWav(node.assetObject->GetName(), node.assetObject->GetBytes(), &why);
    if (!clip) {
      Engine::Log::ErrorF("GameSound: the asset \"{}\" is not a sound clip: {}", pathFileName, why);
    }
    return clip;
  }
  return Engine::AudioClip::Load(pathFileName);
}

} // namespace

GameSoundClipLoader::Result GameSoundClipLoader::Load(std::string_view pathFileName) {
  Result result;
  const std::string key(pathFileName);
  auto node = Tarn::Instance().LoadAsset(pathFileName);
  if (!node) {
    return result;
  }
  result.hasEntry = true;
  auto& clips = Clips();
  if (auto found = clips.find(key); found != clips.end()) {
    result.clip = found->second.lock();
    if (result.clip) {
      return result;
    }
    // The last holder has let go of the clip. The dead entry must go, since emplace below does not
    // overwrite an existing key and the new clip would not be shared.
    clips.erase(found);
  }
  result.clip = Decode(*node, pathFileName);
  // A failed decode is not remembered, so the next request tries again.
  if (result.clip) {
    clips.emplace(key, result.clip);
  }
  return result;
}
