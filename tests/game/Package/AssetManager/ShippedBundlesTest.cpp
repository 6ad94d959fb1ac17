#include "tests/game/Package/AssetManager/BundleFixture.h"

#include <vector>

namespace {

// The game's own table documents, packed by the bundle builder, read the same from bundles
// as from the package.
class ShippedBundlesTest : public BundleFixture {};

TEST_F(ShippedBundlesTest, TableDocumentsReadTheSameFromBundles) {
  const Path shipped = Path(TARN_SOURCE_DIR) / "assets/Resources";
  Engine::Application::SetResourcesPath(shipped);
  const auto result = TarnAssetBundleBuilder::Build(
      shipped, StreamingBundles(), TarnCommon::EnableProtection() ? TarnCommon::AssetBundleEncryptKey() : "");
  ASSERT_TRUE(result.has_value());
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "Document/txt")) {
    paths.push_back("Document/txt/" + entry.path().stem().string());
  }
  ASSERT_FALSE(paths.empty());
  std::vector<std::string> packageTexts;
  for (const std::string& path : paths) {
    packageTexts.push_back(Text(Tarn::Instance().LoadAsset(path)));
  }
  // A package folder without the documents: the bundles have to supply them.
  Engine::Application::SetResourcesPath(mRoot / "EmptyPackage");
  ResetTarn(AssetSource::assetBundle);
  Tarn::Instance().Initialize();
  for (size_t i = 0; i < paths.size(); ++i) {
    auto node = Tarn::Instance().LoadAsset(paths[i]);
    ASSERT_NE(node, nullptr) << paths[i];
    EXPECT_EQ(node->assetSource, AssetSource::assetBundle);
    EXPECT_EQ(Text(node), packageTexts[i]) << paths[i];
  }
}

} // namespace
