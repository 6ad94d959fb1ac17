#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Packs a resources folder into the bundle files the asset manager reads in bundle mode:
// assets are grouped by the folder conventions of TarnCommon, a bundle depends on every
// bundle of shared assets (below a "dependency" folder) that one of its documents names an
// asset of (a text value equal to the asset's path), and the manifest bundle "assetbundles"
// records those dependencies.
class TarnAssetBundleBuilder {
public:
  struct Result {
    size_t bundleCount = 0;           // bundle files written, without the manifest
    size_t assetCount = 0;            // files packed
    std::vector<std::string> skipped; // files in no bundle (asset paths), to tell the content author
  };

  // Writes into `outputFolder` (the "assetbundles" folder), encrypting with `key` when it
  // is not empty. Nothing (logged) when the folder cannot be read, two files of one bundle
  // share a name, or a file cannot be written.
  static std::optional<Result> Build(const std::filesystem::path& resourcesFolder,
                                     const std::filesystem::path& outputFolder, const std::string& key);
};
