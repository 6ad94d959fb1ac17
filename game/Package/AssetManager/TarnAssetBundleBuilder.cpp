/*
 * Packs a folder tree into bundle files in two passes. The first sorts the files into bundles by
 * path and records which bundle holds which asset path; the second packs one bundle at a time and
 * searches its documents for asset paths held by other bundles. The record must be complete before
 * the second pass, since a document may name an asset of a bundle packed later. The manifest is
 * written last, and a failure on the way leaves the bundle files already written in place.
 */
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct AssetFile {
  fs::path file;
  std::string fileName; // name inside the bundle, with its extension
};

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Documents first among files of one name, in the order the resource reader tries them,
// so that the asset's name finds the same file in a bundle as in the package.
int ExtensionRank(const std::string& extension) {
  // ".txt" ranks 0, ".json" 1, ".bytes" 2 and anything else 3. The comparison is case-sensitive,
  // so ".TXT" ranks 3 as well.
  static const std::vector<std::string> order{".txt", ".json", ".bytes"};
  const auto found = std::find(order.begin(), order.end(), extension);
  return found == order.end() ? static_cast<int>(order.size()) : static_cast<int>(found - order.begin());
}

// Walks arrays and objects depth first. Iterating an object yields its values, so keys are not
// collected; numbers, booleans and nulls are dropped.
void CollectTexts(const nlohmann::json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const auto& item : value) {
      CollectTexts(item, out);
    }
  }
}

// Every text value of a JSON document, or of each line of a table document.
std::vector<std::string> TextValues(const std::string& content) {
  std::vector<std::string> texts;
  // With exceptions off, bad input gives a discarded value instead of a throw. A table of several
  // JSON lines fails here, because text after the first value is an error, and is then parsed line
  // by line.
  const auto whole = nlohmann::json::parse(content, nullptr, false);
  if (!whole.is_discarded()) {
    CollectTexts(whole, texts);
    return texts;
  }
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    const auto row = nlohmann::json::parse(line, nullptr, false);
    if (!row.is_discarded()) {
      CollectTexts(row, texts);
    }
  }
  return texts;
}

// Whether a bundle lies in a "dependency" folder: the shared assets other bundles need loaded
// with them. Other assets named in a document (a table's prefab paths) load on their own
// when asked for, so they make no dependency.
bool IsSharedDependency(const std::string& bundle) {
  // The slashes on both sides make the token match a whole folder name, not a part of a longer
  // one.
  const std::string token = "/" + TarnCommon::DependencyTokenString + "/";
  return bundle.find(token) != std::string::npos;
}

} // namespace

std::optional<TarnAssetBundleBuilder::Result> TarnAssetBundleBuilder::Build(const fs::path& resourcesFolder,
                                                                            const fs::path& outputFolder,
                                                                            const std::string& key) {
  std::error_code ec;
  if (!fs::is_directory(resourcesFolder, ec)) {
    Engine::Log::ErrorF("Bundle build: {} is not a folder", resourcesFolder.string());
    return std::nullopt;
  }
  Result result;
  std::map<std::string, std::vector<AssetFile>> bundles; // bundle path -> its files
  std::map<std::string, std::string> bundleOfAsset;      // lower-cased asset path -> bundle path
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(resourcesFolder, ec)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes repeated builds of the same tree handle
  // the files alike.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const fs::path relative = fs::relative(file, resourcesFolder);
    fs::path withoutExtension = relative;
    withoutExtension.replace_extension();
    const std::string assetPath = withoutExtension.generic_string();
    if (TarnCommon::IsPackageAssetPath(assetPath)) {
      continue; // package assets always load from the package
    }
    const std::string bundle = TarnCommon::GetAssetBundlePathFileName(assetPath);
    if (bundle.empty()) {
      result.skipped.push_back(assetPath);
      continue;
    }
    bundles[bundle].push_back({file, relative.filename().string()});
    // Files that differ only in extension share one key: "x/Hero.json" and "x/Hero.png" both give
    // "x/hero", and the first entry stays.
    bundleOfAsset.emplace(TarnCommon::ToLower(assetPath), bundle);
  }

  Engine::AssetBundleManifest manifest;
  for (auto& [bundle, assets] : bundles) {
    // Sorts by lower-cased stem, then by rank: Hero.bytes, hero.txt and Ally.json become
    // Ally.json, hero.txt, Hero.bytes.
    std::sort(assets.begin(), assets.end(), [](const AssetFile& a, const AssetFile& b) {
      const std::string stemA = TarnCommon::ToLower(fs::path(a.fileName).stem().string());
      const std::string stemB = TarnCommon::ToLower(fs::path(b.fileName).stem().string());
      if (stemA != stemB) {
        return stemA < stemB;
      }
      return ExtensionRank(fs::path(a.fileName).extension().string()) <
             ExtensionRank(fs::path(b.fileName).extension().string());
    });
    Engine::AssetBundleBuilder builder;
    std::set<std::string> names;
    std::vector<std::string> dependencies;
    for (const AssetFile& asset : assets) {
      // The name is compared with its extension but without case, so Hero.txt and Hero.json may
      // share a bundle while Hero.txt and hero.txt from two subfolders may not.
      if (!names.insert(TarnCommon::ToLower(asset.fileName)).second) {
        Engine::Log::ErrorF(
            "Bundle build: two files named \"{}\" would share bundle \"{}\" (the second is {}); "
            "rename one or move it to a folder of its own",
            asset.fileName, bundle, asset.file.string());
        return std::nullopt;
      }
      auto content = ReadFile(asset.file);
      if (!content) {
        Engine::Log::ErrorF("Bundle build: {} cannot be read", asset.file.string());
        return std::nullopt;
      }
      const std::string extension = asset.file.extension().string();
      if (extension == ".json" || extension == ".txt") {
        for (const std::string& text : TextValues(*content)) {
          // Only a text that equals a whole asset path, without extension, is found; a path inside
          // a longer sentence is not.
          const auto found = bundleOfAsset.find(TarnCommon::ToLower(text));
          if (found != bundleOfAsset.end() && found->second != bundle && IsSharedDependency(found->second) &&
              std::find(dependencies.begin(), dependencies.end(), found->second) == dependencies.end()) {
            dependencies.push_back(found->second);
          }
        }
      }
      // The content is moved away here, so the search for dependencies has to come before.
      builder.Add(asset.fileName, std::move(*content));
      ++result.assetCount;
    }
    // Sorted so that the manifest does not depend on the order in which documents name their
    // assets.
    std::sort(dependencies.begin(), dependencies.end());
    manifest.SetDependencies(bundle, std::move(dependencies));
    if (!builder.WriteToFile(outputFolder / bundle, key)) {
      return std::nullopt;
    }
    ++result.bundleCount;
  }
  Engine::AssetBundleBuilder manifestBundle;
  manifestBundle.Add(Engine::AssetBundleManifest::AssetName, manifest.ToJson());
  if (!manifestBundle.WriteToFile(outputFolder / std::string(TarnCommon::ManifestAssetBundleName), key)) {
    return std::nullopt;
  }
  return result;
}
