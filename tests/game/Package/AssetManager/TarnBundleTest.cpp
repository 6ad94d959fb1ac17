/*
 * Checks that assets packed into bundles load as they do from the plain resources folder, and how
 * bundles are chosen, shared, kept and released. Tests write a small resources tree, pack it and
 * then call UseBundles, which drops what the manager holds and reads the manifest, so packing
 * comes first. Loading a path finds its bundle, loads the bundles that one depends on, and gives a
 * node that later loads share. Files are often changed or removed between steps to show where the
 * content really came from.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/game/Package/AssetManager/BundleFixture.h"

#include <vector>

namespace {

// Asset paths are relative to the resources folder and have no extension. The folder decides the
// bundle: assets under prefab share one bundle, each asset under prefab_s gets its own, and those
// under Package_p stay in the package.
constexpr const char* BagUi = "Ui/BagUi/prefab/BagUi";
constexpr const char* ShopUi = "Ui/BagUi/prefab/ShopUi";
constexpr const char* Common = "Ui/dependency/txt/Common";
constexpr const char* Fire = "Effect/prefab_s/Fire";
constexpr const char* Ice = "Effect/prefab_s/Ice";
constexpr const char* Login = "Package_p/Ui/LoginUi/prefab/LoginUi";
// Bundle paths are lower case, start at assets/resources and, for a shared folder, repeat the
// folder's name as the file name.
constexpr const char* BagBundle = "assets/resources/ui/bagui/prefab/prefab.assetbundle";
constexpr const char* CommonBundle = "assets/resources/ui/dependency/txt/txt.assetbundle";

class TarnBundleTest : public BundleFixture {
protected:
  void SetUp() override {
    BundleFixture::SetUp();
    // BagUi names the shared text, so its bundle needs the dependency bundle.
    WriteResource("Ui/BagUi/prefab/BagUi.json", PrefabJson("BagUi", Common));
    // ShopUi names Fire, which is no shared asset: no dependency.
    WriteResource("Ui/BagUi/prefab/ShopUi.json", PrefabJson("ShopUi", Fire));
    WriteResource("Ui/dependency/txt/Common.txt", "common text");
    WriteResource("Effect/prefab_s/Fire.json", PrefabJson("Fire"));
    WriteResource("Effect/prefab_s/Ice.json", PrefabJson("Ice"));
    WriteResource("Package_p/Ui/LoginUi/prefab/LoginUi.json", PrefabJson("LoginUi"));
    WriteResource("Loose/NoToken.txt", "in no bundle");
  }

  void UseBundles() {
    // The reset also drops nodes loaded in package mode and the old manifest, so Initialize has to
    // follow before bundles can be found.
    ResetTarn(AssetSource::assetBundle);
    Tarn::Instance().Initialize();
  }
};

TEST_F(TarnBundleTest, BundleModeLoadsWhatPackageModeLoads) {
  const auto result = Pack(StreamingBundles());
  EXPECT_EQ(result.bundleCount, 4u); // the prefab folder, the dependency, Fire, Ice
  // LoginUi is neither counted nor reported as skipped, as it is meant to stay in the package.
  // NoToken is reported because no folder on its path assigns it to a bundle.
  EXPECT_EQ(result.skipped, (std::vector<std::string>{"Loose/NoToken"}));
  const std::vector<std::string> paths{BagUi, ShopUi, Common, Fire, Ice};
  std::vector<std::string> packageTexts;
  for (const std::string& path : paths) {
    // Still in package mode here; these texts are the reference for the bundle loads and must be
    // read before the files are removed.
    packageTexts.push_back(Text(Tarn::Instance().LoadAsset(path)));
  }
  // From here on the package holds only the package asset: bundles must supply the rest.
  std::filesystem::remove_all(Resources() / "Ui");
  std::filesystem::remove_all(Resources() / "Effect");
  UseBundles();
  for (size_t i = 0; i < paths.size(); ++i) {
    auto node = Tarn::Instance().LoadAsset(paths[i]);
    ASSERT_NE(node, nullptr) << paths[i];
    EXPECT_EQ(Text(node), packageTexts[i]) << paths[i];
    EXPECT_EQ(node->assetSource, AssetSource::assetBundle);
    EXPECT_TRUE(node->assetPathFileName.empty());
    EXPECT_EQ(node->assetName, TarnCommon::GetAssetName(paths[i]));
  }
  // Its file was left on disk, and the package serves it even while the manager is in bundle mode.
  auto login = Tarn::Instance().LoadAsset(Login);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->assetSource, AssetSource::package);
  EXPECT_EQ(Text(login), PrefabJson("LoginUi"));
}

TEST_F(TarnBundleTest, SameAssetSameNodeAndBundlesGroupedByTheirFolders) {
  Pack(StreamingBundles());
  UseBundles();
  auto bag = Tarn::Instance().LoadAsset(BagUi);
  EXPECT_EQ(Tarn::Instance().LoadAsset(BagUi), bag);
  auto shop = Tarn::Instance().LoadAsset(ShopUi);
  auto fire = Tarn::Instance().LoadAsset(Fire);
  auto ice = Tarn::Instance().LoadAsset(Ice);
  ASSERT_TRUE(bag && shop && fire && ice);
  EXPECT_EQ(BundleOf(bag), BundleOf(shop));
  EXPECT_EQ(BundleOf(bag)->relativePathFileName, BagBundle);
  // Both assets have been loaded by now, and each has its node in the list of the bundle they
  // share.
  EXPECT_EQ(BundleOf(bag)->assetNodeList.size(), 2u);
  EXPECT_NE(BundleOf(fire), BundleOf(ice));
  EXPECT_EQ(BundleOf(fire)->relativePathFileName, "assets/resources/effect/prefab_s/fire.assetbundle");
}

TEST_F(TarnBundleTest, PersistentCopyOverridesTheStreamingBundle) {
  Pack(StreamingBundles());
  // Only the source changes before the second pack, so the streaming bundle keeps the old text and
  // the two copies can be told apart.
  WriteResource("Ui/dependency/txt/Common.txt", "newer common text");
  Pack(PersistentBundles());
  UseBundles();
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset(Common)), "newer common text");
  EXPECT_EQ(FindBundle(CommonBundle)->ChooseFile(), (PersistentBundles() / CommonBundle).string());

  // Without the persistent copy the streaming one is read again.
  std::filesystem::remove(PersistentBundles() / CommonBundle);
  // Clear drops the loaded bundles but keeps the manifest, so the next load chooses a file again
  // without another Initialize. Without it the text already loaded would be returned.
  Tarn::Instance().Clear();
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset(Common)), "common text");
}

TEST_F(TarnBundleTest, DependenciesLoadFirstAndUnloadByReferenceCount) {
  Pack(StreamingBundles());
  UseBundles();
  Engine::Scene scene;
  auto bag = Tarn::Instance().LoadAsset(BagUi);
  ASSERT_NE(bag, nullptr);
  auto bagBundle = FindBundle(BagBundle);
  auto commonBundle = FindBundle(CommonBundle);
  ASSERT_TRUE(bagBundle && commonBundle);
  EXPECT_TRUE(commonBundle->IsLoaded()) << "the dependency loads with the bundle that needs it";
  ASSERT_EQ(bagBundle->dependencyAssetBundleNodeList.size(), 1u)
      << "only the shared asset makes a dependency";
  // The links run both ways and are weak: neither list keeps the other bundle alive.
  EXPECT_EQ(bagBundle->dependencyAssetBundleNodeList[0].lock(), commonBundle);
  ASSERT_EQ(commonBundle->referenceAssetBundleNodeList.size(), 1u);
  EXPECT_EQ(commonBundle->referenceAssetBundleNodeList[0].lock(), bagBundle);

  // Instantiating through the manager records the copy and counts it on the asset's node; that
  // count is what keeps the bundles from being collected.
  Engine::GameObject* copy = Tarn::Instance().Instantiate(bag->assetObject.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "BagUi");
  EXPECT_EQ(bag->referenceCount, 1);
  // Nothing was instantiated from the shared text itself. Its bundle survives only because BagUi,
  // in the bundle that needs it, has a count of 1.
  Tarn::Instance().GarbageCollect();
  EXPECT_TRUE(bagBundle->IsLoaded());
  EXPECT_TRUE(commonBundle->IsLoaded()) << "kept while an asset of a bundle that needs it is used";

  Tarn::Instance().DestroyInstance(copy);
  EXPECT_EQ(bag->referenceCount, 0);
  Tarn::Instance().DestroyInstance(copy); // a second time: no longer recorded, nothing happens
  EXPECT_EQ(bag->referenceCount, 0);
  // With the count back at 0 the prefab bundle can go, and the dependency goes in the same pass
  // since no other bundle needs it.
  Tarn::Instance().GarbageCollect();
  EXPECT_FALSE(bagBundle->IsLoaded());
  EXPECT_FALSE(commonBundle->IsLoaded());
  EXPECT_TRUE(bagBundle->assetNodeList.empty());

  // Loading again reads both bundles again and gives a fresh node.
  auto again = Tarn::Instance().LoadAsset(BagUi);
  ASSERT_NE(again, nullptr);
  // The test still holds the old node, so the new one cannot have been given the same address and
  // the comparison is meaningful.
  EXPECT_NE(again, bag);
  EXPECT_TRUE(commonBundle->IsLoaded());
}

TEST_F(TarnBundleTest, AMissingDependencyStopsTheLoadBeforeTheBundle) {
  Pack(StreamingBundles());
  // The manifest still lists the dependency, so the loss only shows when BagUi is loaded. Its own
  // bundle is intact, yet must stay unloaded.
  std::filesystem::remove(StreamingBundles() / CommonBundle);
  UseBundles();
  Engine::Log::Capture capture;
  EXPECT_EQ(Tarn::Instance().LoadAsset(BagUi), nullptr);
  EXPECT_FALSE(FindBundle(BagBundle)->IsLoaded());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, CommonBundle));
}

TEST_F(TarnBundleTest, MissingBundleOrAssetIsLoggedAndGivesNull) {
  Pack(StreamingBundles());
  UseBundles();
  struct Case {
    std::string_view path;
    std::string_view logged;
  };
  // Three separate failures: the bundle exists but lacks the asset, the path leads to a bundle
  // that was never built, and the path leads to no bundle at all.
  const Case cases[] = {
      {"Ui/BagUi/prefab/NoSuchUi", "has no asset \"NoSuchUi\""},
      {"Ui/OtherUi/prefab/OtherUi",
       "bundle \"assets/resources/ui/otherui/prefab/prefab.assetbundle\" cannot be loaded"},
      {"Loose/NoToken", "lies in no bundle"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a message logged for an earlier path cannot satisfy this
    // one.
    Engine::Log::Capture capture;
    EXPECT_EQ(Tarn::Instance().LoadAsset(c.path), nullptr) << c.path;
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.logged)) << c.path;
  }
}

TEST_F(TarnBundleTest, BundlesOfAnotherKeyAreRefused) {
  // Without protection Pack's key plays no part, so there would be no mismatch to detect.
  if (!TarnCommon::EnableProtection()) {
    GTEST_SKIP() << "this build does not encrypt bundles";
  }
  const std::string otherKey = "0123456789abcdef";
  ASSERT_NE(otherKey, TarnCommon::AssetBundleEncryptKey());
  Pack(StreamingBundles(), &otherKey);
  // Starts before UseBundles because the manifest is read there. As it cannot be decrypted there
  // is no manifest, and the load of Fire then fails for want of one.
  Engine::Log::Capture capture;
  UseBundles();
  EXPECT_FALSE(Tarn::Instance().GetAssetBundleManager().HasManifest());
  EXPECT_EQ(Tarn::Instance().LoadAsset(Fire), nullptr);
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "the decryption key does not match"));
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no bundle manifest"));
}

TEST_F(TarnBundleTest, AsynchronousLoadsCompleteOnALaterUpdate) {
  Pack(StreamingBundles());
  UseBundles();
  std::vector<std::string> calls;
  auto record = [&](std::string what) {
    // The label is copied because the callback runs after record has returned; the list is held by
    // reference and has to outlive the pending loads.
    return [&calls, what](std::shared_ptr<TarnAssetNode> node) { calls.push_back(what + ":" + Text(node)); };
  };
  Tarn::Instance().LoadAssetAsync(Common, record("common"));
  Tarn::Instance().LoadAssetAsync(BagUi, record("bag"));
  Tarn::Instance().LoadAssetAsync("Ui/BagUi/prefab/NoSuchUi", record("missing"));
  Tarn::Instance().LoadAssetAsync(Login, record("login"));
  EXPECT_TRUE(calls.empty()) << "nothing is served inside the call that asked";
  EXPECT_TRUE(FindBundle(BagBundle)->IsLoading());
  Tarn::Instance().Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"common:common text", "bag:" + PrefabJson("BagUi", Common),
                                             "missing:<none>", "login:" + PrefabJson("LoginUi")}));
  EXPECT_FALSE(FindBundle(BagBundle)->IsLoading());

  // Everything at hand now: served at once, the same nodes as a plain load.
  calls.clear();
  // ShopUi itself was never loaded, but its bundle came in with BagUi, which is enough for the
  // callback to run inside the call.
  Tarn::Instance().LoadAssetAsync(ShopUi, record("shop"));
  EXPECT_EQ(calls, (std::vector<std::string>{"shop:" + PrefabJson("ShopUi", Fire)}));
  std::shared_ptr<TarnAssetNode> served;
  Tarn::Instance().LoadAssetAsync(BagUi, [&](std::shared_ptr<TarnAssetNode> node) { served = node; });
  EXPECT_EQ(served, Tarn::Instance().LoadAsset(BagUi));
}

TEST_F(TarnBundleTest, DestroyAndInitializeReadFreshBundles) {
  Pack(StreamingBundles());
  UseBundles();
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset(Common)), "common text");
  WriteResource("Ui/dependency/txt/Common.txt", "rebuilt common text");
  // Overwrites the bundle files while the old ones are loaded. The manager does not notice until
  // Destroy and Initialize make it read them again.
  Pack(StreamingBundles());
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset(Common)), "common text") << "loaded bundles are kept";
  Tarn::Instance().Destroy();
  EXPECT_FALSE(Tarn::Instance().GetAssetBundleManager().HasManifest());
  Tarn::Instance().Initialize();
  EXPECT_TRUE(Tarn::Instance().GetAssetBundleManager().HasManifest());
  EXPECT_EQ(Text(Tarn::Instance().LoadAsset(Common)), "rebuilt common text");
}

TEST_F(TarnBundleTest, AtlasesAndSpritesFromBundlesAndThePackage) {
  WriteResource("Icon/png/Items.json", AtlasJson("Items.png", "Sword"));
  WritePng("Icon/png/Items.png", 8, 8);
  WritePng("Icon/png_s/Star.png", 6, 3);
  // The package has to come first, as the bundle pass deletes the loose files it reads from.
  for (AssetSource source : {AssetSource::package, AssetSource::assetBundle}) {
    SCOPED_TRACE(source == AssetSource::package ? "package" : "bundles");
    if (source == AssetSource::assetBundle) {
      Pack(StreamingBundles());
      // Only after packing, since the builder reads these files; from here the images can only
      // come from bundles.
      std::filesystem::remove_all(Resources() / "Icon");
      UseBundles();
    }
    auto atlas = Tarn::Instance().LoadAsset("Icon/png/Items");
    ASSERT_NE(atlas, nullptr);
    ASSERT_NE(atlas->spriteAtlas, nullptr);
    EXPECT_TRUE(atlas->spriteAtlas->HasSprite("Sword"));
    ASSERT_NE(atlas->spriteAtlas->GetTexture(), nullptr);
    // This is the width of the whole image, not of the 4 pixel frame named Sword.
    EXPECT_EQ(atlas->spriteAtlas->GetTexture()->Width(), 8);
    auto star = Tarn::Instance().LoadSprite("Icon/png_s/Star");
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->sprite.IsValid());
    // The sides differ, 6 by 3, so swapped dimensions would be noticed.
    EXPECT_EQ(star->sprite.width, 6);
    EXPECT_EQ(star->sprite.height, 3);
    EXPECT_EQ(Tarn::Instance().LoadSprite("Icon/png_s/Star"), star);
    // A document that is no atlas has none.
    EXPECT_EQ(Tarn::Instance().LoadAsset(Fire)->spriteAtlas, nullptr);
  }
}

TEST_F(TarnBundleTest, PersistentFolderStructFromTheManifest) {
  Pack(StreamingBundles());
  UseBundles();
  EXPECT_FALSE(Tarn::Instance().IsResourcesFolderStructExist());
  // Creates the bundle folders listed by the manifest under the persistent folder, so it needs
  // UseBundles first.
  Tarn::Instance().DuplicateResourcesFolderStruct();
  EXPECT_TRUE(Tarn::Instance().IsResourcesFolderStructExist());
  EXPECT_TRUE(std::filesystem::is_directory(PersistentBundles() / "assets/resources/ui/bagui/prefab"));
  EXPECT_TRUE(std::filesystem::is_directory(PersistentBundles() / "assets/resources/effect/prefab_s"));
}

TEST_F(TarnBundleTest, TheBuilderRefusesTwoFilesOfOneNameInABundle) {
  // A subfolder of prefab goes into the same bundle, where this file meets the ShopUi.json written
  // by SetUp. The build fails as a whole instead of keeping just one of them.
  WriteResource("Ui/BagUi/prefab/Sub/ShopUi.json", PrefabJson("Other"));
  Engine::Log::Capture capture;
  EXPECT_FALSE(TarnAssetBundleBuilder::Build(Resources(), StreamingBundles(), "").has_value());
  EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "two files named \"ShopUi.json\""));
}

} // namespace
