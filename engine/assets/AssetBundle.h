#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A bundle file: named assets packed into one file by the build, optionally encrypted with
// the build's 16-byte key (AES-128 in counter mode, a fresh nonce per file). Assets are found
// by their name inside the bundle, with or without its extension ("BagUi" finds "BagUi.json"),
// ignoring case. The whole bundle is held in memory while loaded.
//
// File layout (little-endian): "TARNBNDL", u32 version (1), u32 flags (1 = encrypted),
// 16-byte nonce, u64 body length, body. The body is u32 index length, the index as JSON
// ({"assets": [{"name", "offset", "size"}]}, offsets from the end of the index), then the data.
class AssetBundle {
public:
  // Reads a bundle file; null (with an error line naming the file and the fault) when it is
  // missing, damaged, or encrypted with a key other than the one set.
  static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes, const std::string& origin);

  // The key encrypted bundles are read with: exactly 16 bytes. The game hands it over from
  // its build settings before loading bundles; an empty key forgets it.
  static bool SetDecryptionKey(const std::string& key);

  const std::string& Origin() const { return mOrigin; }
  std::vector<std::string> AssetNames() const;
  bool Contains(std::string_view assetName) const { return Find(assetName) != nullptr; }
  std::optional<std::string> LoadText(std::string_view assetName) const;
  std::optional<std::vector<unsigned char>> LoadBytes(std::string_view assetName) const;

private:
  struct Entry {
    std::string name;
    uint64_t offset; // from the start of mData
    uint64_t size;
  };
  AssetBundle() = default;
  const Entry* Find(std::string_view assetName) const;

  std::string mOrigin;         // the file it came from, for log lines
  std::string mData;           // the assets' bytes, one after another
  std::vector<Entry> mEntries; // in the order the build wrote them
};

// Builds bundle files (the content build, tests).
class AssetBundleBuilder {
public:
  void Add(std::string name, std::string bytes);
  // Writes the bundle, encrypted when a 16-byte key is given (empty: plain). Logs and
  // returns false when the file cannot be written or the key has the wrong length.
  bool WriteToFile(const std::filesystem::path& file, const std::string& key = "") const;
  std::optional<std::string> Build(const std::string& key = "") const;

private:
  std::vector<std::pair<std::string, std::string>> mAssets;
};

// The bundles of a build and their direct dependencies, as the build recorded them in the
// manifest bundle ("assetbundles", asset "AssetBundleManifest": JSON
// {"bundles": {"<bundle path>": ["<dependency path>", ...]}}).
class AssetBundleManifest {
public:
  static constexpr const char* AssetName = "AssetBundleManifest";

  static std::optional<AssetBundleManifest> FromBundle(const AssetBundle& bundle);
  static std::optional<AssetBundleManifest> FromJson(std::string_view json, const std::string& origin);
  std::string ToJson() const;

  void SetDependencies(const std::string& bundle, std::vector<std::string> dependencies);
  std::vector<std::string> GetAllAssetBundles() const;
  // Direct dependencies in the recorded order; empty for unknown bundles.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // Every bundle this one needs, dependencies of dependencies first, each once; a cycle is
  // logged and cut.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
  std::map<std::string, std::vector<std::string>> mDependencies;
};

} // namespace Engine
