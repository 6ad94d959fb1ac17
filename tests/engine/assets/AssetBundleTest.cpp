/*
 * Builds asset bundles in memory or on disk, loads them back and compares the contents, with and
 * without encryption. Broken input must give a null result and a logged error naming the cause,
 * which the tests read through a log capture. The decryption key is static state of the loader and
 * has to be set before an encrypted bundle is loaded. The last two tests cover the manifest, which
 * lists the bundles each bundle depends on and itself travels as an asset in a bundle.
 */
#include "engine/assets/AssetBundle.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

using Engine::AssetBundle;
using Engine::AssetBundleBuilder;
using Engine::AssetBundleManifest;
using Engine::LogLevel;

namespace {

// Exactly sixteen characters, as a key must have sixteen bytes.
const std::string Key = "0123456789abcdef";

AssetBundleBuilder SampleBuilder() {
  AssetBundleBuilder builder;
  builder.Add("BagUi.json", R"({"name":"BagUi"})");
  // The length is given because the data ends in two zero bytes, and a string built from the bare
  // literal would stop before them.
  builder.Add("Icon.png", std::string("\x89PNG\r\n\x1a\n\x00\x00", 10));
  builder.Add("Empty.txt", "");
  return builder;
}

class AssetBundleTest : public ::testing::Test {
protected:
  // The key outlasts a test, so it is reset here for whichever test runs next.
  void TearDown() override { AssetBundle::SetDecryptionKey(""); }
};

} // namespace

TEST_F(AssetBundleTest, PlainAndEncryptedBundlesGiveBackEveryAsset) {
  // Stays set for the plain bundle too, which must load regardless of it.
  AssetBundle::SetDecryptionKey(Key);
  for (const std::string& key : {std::string(), Key}) {
    const auto bytes = SampleBuilder().Build(key);
    ASSERT_TRUE(bytes.has_value());
    // One comparison serves both rounds: the name must be found in the plain bytes and must be
    // absent from the encrypted ones.
    EXPECT_EQ(bytes->find("BagUi") == std::string::npos, !key.empty())
        << "encrypted bundles hide their index";
    const auto bundle = AssetBundle::LoadFromMemory(*bytes, "sample");
    ASSERT_NE(bundle, nullptr) << "key " << key;
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"BagUi.json", "Icon.png", "Empty.txt"}));
    EXPECT_EQ(bundle->LoadText("BagUi"), R"({"name":"BagUi"})") << "found without its extension";
    EXPECT_EQ(bundle->LoadText("bagui.JSON"), R"({"name":"BagUi"})") << "and in any case";
    EXPECT_EQ(bundle->LoadBytes("Icon")->size(), 10U);
    EXPECT_EQ(bundle->LoadBytes("Icon")->at(8), 0x00);
    EXPECT_EQ(bundle->LoadText("Empty"), "");
    EXPECT_FALSE(bundle->LoadText("Missing").has_value());
  }
}

TEST_F(AssetBundleTest, EncryptionUsesAFreshNoncePerFile) {
  // Assets and key are the same in both calls, so a repeated nonce would give equal bytes and fail
  // here.
  EXPECT_NE(SampleBuilder().Build(Key), SampleBuilder().Build(Key));
}

TEST_F(AssetBundleTest, BadFilesAndKeysAreRefusedWithTheirReason) {
  const std::string plain = *SampleBuilder().Build();
  const std::string encrypted = *SampleBuilder().Build(Key);
  std::string wrongVersion = plain;
  // The version follows the eight letters that open a bundle, so index 8 changes it and leaves the
  // file recognizable.
  wrongVersion[8] = 9;
  std::string damagedBody = plain;
  // The size stays the same, so the loader has to notice this from the content.
  damagedBody[40] = 'X';

  struct Case {
    std::string name;
    std::string bytes;
    std::string key;
    std::string reason;
  };
  const Case cases[] = {
      {"not a bundle", "hello world, this is no bundle at all....", "", "not a bundle file"},
      {"too short", "TARNBNDL", "", "not a bundle file"},
      {"other version", wrongVersion, "", "version 9"},
      {"cut short", plain.substr(0, plain.size() - 3), "", "cut or damaged"},
      {"damaged body", damagedBody, "", "damaged"},
      {"no key", encrypted, "", "no decryption key"},
      {"wrong key", encrypted, "fedcba9876543210", "does not match"},
  };
  for (const Case& c : cases) {
    AssetBundle::SetDecryptionKey(c.key);
    // A new capture for each case, started after the key is set, so the errors found below come
    // from this load alone.
    Engine::Log::Capture capture;
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, "case.assetbundle"), nullptr) << c.name;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.reason)) << c.name;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "case.assetbundle")) << c.name;
  }
}

TEST_F(AssetBundleTest, KeysMustHaveSixteenBytes) {
  Engine::Log::Capture capture;
  EXPECT_FALSE(AssetBundle::SetDecryptionKey("short"));
  EXPECT_FALSE(SampleBuilder().Build("short").has_value());
  // One error from setting the key and one from building with it.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2U);
}

TEST_F(AssetBundleTest, FilesRoundTrip) {
  // The process id keeps parallel runs apart. The folders do not exist yet, so writing the file
  // has to create them.
  const auto file = std::filesystem::temp_directory_path() / ("tarn-bundle-" + std::to_string(::getpid())) /
                    "gameui" / "prefab.assetbundle";
  ASSERT_TRUE(SampleBuilder().WriteToFile(file));
  const auto bundle = AssetBundle::LoadFromFile(file);
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->Contains("Icon"));
  // Two steps up from the file is the folder named after the process. With it gone, the next load
  // meets a missing file.
  std::filesystem::remove_all(file.parent_path().parent_path());
  Engine::Log::Capture capture;
  EXPECT_EQ(AssetBundle::LoadFromFile(file), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, file.string()));
}

TEST(AssetBundleManifest, DependenciesComeFirstEachOnceAndCyclesAreCut) {
  AssetBundleManifest manifest;
  // view → {common, atlas}; common → {font}; atlas → {font, shader}; loop1 ↔ loop2
  manifest.SetDependencies("view", {"common", "atlas"});
  manifest.SetDependencies("common", {"font"});
  manifest.SetDependencies("atlas", {"font", "shader"});
  manifest.SetDependencies("font", {});
  manifest.SetDependencies("loop1", {"loop2"});
  manifest.SetDependencies("loop2", {"loop1", "font"});

  AssetBundleBuilder builder;
  builder.Add(AssetBundleManifest::AssetName, manifest.ToJson());
  const auto bundle = AssetBundle::LoadFromMemory(*builder.Build(), "assetbundles");
  ASSERT_NE(bundle, nullptr);
  const auto loaded = AssetBundleManifest::FromBundle(*bundle);
  ASSERT_TRUE(loaded.has_value());

  // The names come back sorted. "shader" is not among them, as it is only named as a dependency
  // and never got an entry of its own.
  EXPECT_EQ(loaded->GetAllAssetBundles(),
            (std::vector<std::string>{"atlas", "common", "font", "loop1", "loop2", "view"}));
  EXPECT_EQ(loaded->GetDirectDependencies("atlas"), (std::vector<std::string>{"font", "shader"}));
  // Each bundle comes after what it needs. From view, common is followed first and gives font,
  // common; then atlas finds font already listed and adds shader, atlas. The bundle asked for is
  // left out.
  EXPECT_EQ(loaded->GetAllDependencies("view"),
            (std::vector<std::string>{"font", "common", "shader", "atlas"}));
  EXPECT_TRUE(loaded->GetAllDependencies("unknown").empty());
  Engine::Log::Capture capture;
  // loop1 leads to loop2, which leads back to loop1. That step is cut with an error, then font and
  // loop2 are listed.
  EXPECT_EQ(loaded->GetAllDependencies("loop1"), (std::vector<std::string>{"font", "loop2"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "depends on itself"));
}

TEST(AssetBundleManifest, MalformedManifestsAreRefusedOrTrimmed) {
  Engine::Log::Capture capture;
  EXPECT_FALSE(AssetBundleManifest::FromJson("[]", "m").has_value());
  EXPECT_FALSE(AssetBundleManifest::FromJson("{\"bundles\": 3}", "m").has_value());
  const auto trimmed = AssetBundleManifest::FromJson(R"({"bundles": {"a": ["b", 7], "c": "d"}})", "m");
  ASSERT_TRUE(trimmed.has_value());
  EXPECT_EQ(trimmed->GetDirectDependencies("a"), std::vector<std::string>{"b"});
  EXPECT_TRUE(trimmed->GetDirectDependencies("c").empty());
  // Two refused manifests, then one error each for the number 7 in "a" and for "c", whose value is
  // no list.
  EXPECT_EQ(capture.Count(LogLevel::Error), 4U);
}
