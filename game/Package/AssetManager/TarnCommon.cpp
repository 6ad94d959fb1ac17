/*
 * Maps asset paths to bundle files by folder name and exposes the bundle protection settings fixed
 * at build time. The token lists are built on first use and shared by reference afterwards.
 * GetAssetBundlePathFileName lowercases the path, splits it at slashes and compares whole pieces
 * with those lists, while GetAssetName keeps the path's own spelling.
 */
#include "game/Package/AssetManager/TarnCommon.h"

#include <algorithm>
#include <cctype>

#ifndef TARN_ASSET_BUNDLE_KEY_TEXT
#error "TARN_ASSET_BUNDLE_KEY_TEXT comes from the build setting TARN_ASSET_BUNDLE_KEY"
#endif
#ifndef TARN_ASSET_BUNDLE_PROTECTION_ON
#error "TARN_ASSET_BUNDLE_PROTECTION_ON comes from the build setting TARN_ASSET_BUNDLE_PROTECTION"
#endif

namespace {

constexpr size_t KeyLength = 16;
// A key of the wrong length stops the build here instead of failing when a bundle is read.
static_assert(std::char_traits<char>::length(TARN_ASSET_BUNDLE_KEY_TEXT) == KeyLength,
              "TARN_ASSET_BUNDLE_KEY must be 16 characters");

} // namespace

const std::vector<std::string>& TarnCommon::DependencyTokenStringList() {
  static const std::vector<std::string> list{DependencyTokenString};
  return list;
}

const std::vector<std::string>& TarnCommon::SingularTokenStringList() {
  static const std::vector<std::string> list{"prefab", "mat",   "png",         "jpg",        "anim",
                                             "txt",    "asset", "bytes",       "engine",     "mp3",
                                             "wav",    "ogg",   "spriteatlas", "controller", "fbx"};
  return list;
}

const std::vector<std::string>& TarnCommon::PluralTokenStringList() {
  // Derived from the singular list, so a token added there gets its plural form too: "prefab"
  // gives "prefab_s".
  static const std::vector<std::string> list = [] {
    std::vector<std::string> plural;
    for (const std::string& token : SingularTokenStringList()) {
      plural.push_back(token + std::string(PluralAssetTail));
    }
    return plural;
  }();
  return list;
}

const std::vector<std::string>& TarnCommon::UncompressedTokenList() {
  static const std::vector<std::string> list{"mp4_u"};
  return list;
}

bool TarnCommon::EnableProtection() {
  return TARN_ASSET_BUNDLE_PROTECTION_ON != 0;
}

const std::string& TarnCommon::AssetBundleEncryptKey() {
  static const std::string key = TARN_ASSET_BUNDLE_KEY_TEXT;
  return key;
}

std::string TarnCommon::ToLower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes of non-ASCII text can be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string TarnCommon::GetAssetBundlePathFileName(std::string_view assetPathFileName) {
  const std::string lower = ToLower(assetPathFileName);
  std::vector<std::string> pieces;
  size_t start = 0;
  // The bound includes size() so that a path ending in a slash still yields its last, empty piece.
  while (start <= lower.size()) {
    const size_t slash = lower.find('/', start);
    const size_t end = slash == std::string::npos ? lower.size() : slash;
    pieces.push_back(lower.substr(start, end - start));
    if (slash == std::string::npos) {
      break;
    }
    start = slash + 1;
  }
  auto contains = [](const std::vector<std::string>& list, const std::string& piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
  };
  auto join = [&](size_t count) {
    std::string out;
    for (size_t i = 0; i < count; ++i) {
      out += pieces[i];
      out += '/';
    }
    return out;
  };
  // Walks from the end, so the deepest token folder decides. "Ui/png_s/Icons/A" gives
  // "assets/resources/ui/png_s/icons/a.assetbundle", keeping the folders below the token, while
  // "Ui/png/Icons/A" gives "assets/resources/ui/png/png.assetbundle", dropping them.
  for (size_t i = pieces.size(); i-- > 0;) {
    if (contains(PluralTokenStringList(), pieces[i]) || contains(UncompressedTokenList(), pieces[i])) {
      // Every asset of the folder is a bundle of its own.
      return "assets/resources/" + join(pieces.size() - 1) + pieces.back() +
             std::string(AssetBundleExtension);
    }
    if (contains(SingularTokenStringList(), pieces[i])) {
      // The whole folder is one bundle named after the folder.
      return "assets/resources/" + join(i + 1) + pieces[i] + std::string(AssetBundleExtension);
    }
  }
  // Reached when no piece is a token; callers must take the empty text as "in no bundle".
  return "";
}

// A path without a slash is returned whole, and one ending in a slash gives an empty name.
std::string TarnCommon::GetAssetName(std::string_view assetPathFileName) {
  const size_t slash = assetPathFileName.rfind('/');
  return std::string(slash == std::string_view::npos ? assetPathFileName
                                                     : assetPathFileName.substr(slash + 1));
}
