/*
 * Keeps an asset's bytes unchanged and offers them as text.
 */
#include "game/Package/AssetManager/TextAsset.h"

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes)
    : mName(std::move(name)), mBytes(std::move(bytes)) {}

// The view points into mBytes, so it must not outlive the asset.
std::string_view TextAsset::GetText() const {
  std::string_view text(reinterpret_cast<const char*>(mBytes.data()), mBytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  return text;
}
