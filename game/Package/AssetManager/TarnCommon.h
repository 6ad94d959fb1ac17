#pragma once

#include <string>
#include <string_view>
#include <vector>

// The naming conventions of the asset store: which folders group assets into
// bundles, where bundle files live and how they are protected.
class TarnCommon {
public:
  static inline const std::string DependencyTokenString = "dependency"; // folder of shared dependencies
  static const std::vector<std::string>& DependencyTokenStringList();
  // Folders whose whole content forms one bundle.
  static const std::vector<std::string>& SingularTokenStringList();
  // The same names with "_s": every asset below forms its own bundle.
  static const std::vector<std::string>& PluralTokenStringList();
  // Every asset below forms its own bundle, stored uncompressed.
  static const std::vector<std::string>& UncompressedTokenList();

  static constexpr std::string_view PluralAssetTail = "_s";
  static constexpr std::string_view PackageAssetTail = "_p"; // a path with it is a package asset
  static constexpr std::string_view UncompressAssetTail = "_u";
  static constexpr std::string_view AssetBundleVariant = "assetbundle";
  static constexpr std::string_view AssetBundleExtension = ".assetbundle";
  static constexpr std::string_view AssetBundleDirectoryName = "assetbundles";
  static constexpr std::string_view UncompressedAssetBundleDirectoryName = "uncompressed";
  static constexpr std::string_view ManifestAssetBundleName = "assetbundles";
  static constexpr std::string_view AssetBundleResourcesPath = "assetbundles/assets/resources/";

  // Whether bundles are encrypted (the build setting TARN_ASSET_BUNDLE_PROTECTION).
  static bool EnableProtection();
  // The 16-character key bundles are encrypted with (the build setting
  // TARN_ASSET_BUNDLE_KEY); the bundle tool and the game share it.
  static const std::string& AssetBundleEncryptKey();

  // The bundle an asset lies in, relative to the bundle folder
  // ("GameUi/BagUi/prefab/BagUi" -> "assets/resources/gameui/bagui/prefab/prefab.assetbundle"),
  // or empty when no folder of the path is a bundle token.
  static std::string GetAssetBundlePathFileName(std::string_view assetPathFileName);
  // The asset's name inside its bundle: the file-name part of the path ("BagUi").
  static std::string GetAssetName(std::string_view assetPathFileName);
  static bool IsPackageAssetPath(std::string_view assetPathFileName) {
    return assetPathFileName.find(PackageAssetTail) != std::string_view::npos;
  }
  static std::string ToLower(std::string_view text);
};
