/*
 * Checks how an asset path is mapped to the bundle that holds it, and the token lists that mapping
 * relies on. A table of paths is compared with the expected lower-case bundle names, then the two
 * token lists are compared entry by entry. The functions are static and need no set-up.
 */
#include "game/Package/AssetManager/TarnCommon.h"

#include <gtest/gtest.h>

namespace {

TEST(TarnCommonTest, BundlePathFollowsTheNearestTokenFolder) {
  struct Case {
    std::string_view assetPath;
    std::string_view bundlePath;
  };
  // A singular token such as "prefab" gives one bundle named after the folder itself,
  // prefab/prefab. The same token with "_s" gives one bundle per file, so Effect/prefab_s/Fire
  // ends in prefab_s/fire.
  const Case cases[] = {
      {"GameUi/BagUi/prefab/BagUi", "assets/resources/gameui/bagui/prefab/prefab.assetbundle"},
      {"Effect/prefab_s/Fire", "assets/resources/effect/prefab_s/fire.assetbundle"},
      // The whole folder below a singular token is one bundle, however deep.
      {"Prefab/Model/50000", "assets/resources/prefab/prefab.assetbundle"},
      // The token nearest the file wins.
      {"Ui/prefab_s/png/Icon", "assets/resources/ui/prefab_s/png/png.assetbundle"},
      {"Ui/png/prefab_s/Icon", "assets/resources/ui/png/prefab_s/icon.assetbundle"},
      {"Movie/mp4_u/Intro", "assets/resources/movie/mp4_u/intro.assetbundle"},
      {"GameUI/dependency/RawImage/jpg_s/Element1",
       "assets/resources/gameui/dependency/rawimage/jpg_s/element1.assetbundle"},
      {"Document/txt/Item", "assets/resources/document/txt/txt.assetbundle"},
      // No token folder: in no bundle. "prefabs" and "dependency" are no tokens.
      {"SceneConfig/Scene1", ""},
      {"Ui/prefabs/Bag", ""},
      {"Ui/dependency/Bag", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TarnCommon::GetAssetBundlePathFileName(c.assetPath), c.bundlePath) << c.assetPath;
  }
  EXPECT_EQ(TarnCommon::GetAssetName("GameUi/BagUi/prefab/BagUi"), "BagUi");
  // A path without a slash is its own name.
  EXPECT_EQ(TarnCommon::GetAssetName("Single"), "Single");
}

TEST(TarnCommonTest, KeyAndTokenLists) {
  EXPECT_EQ(TarnCommon::AssetBundleEncryptKey().size(), 16u);
  ASSERT_EQ(TarnCommon::SingularTokenStringList().size(), 15u);
  ASSERT_EQ(TarnCommon::PluralTokenStringList().size(), 15u);
  // Both lists must keep the same order, because entry i of one is matched with entry i of the
  // other. The size checks above use ASSERT so that a short list ends the test before it is
  // indexed.
  for (size_t i = 0; i < 15; ++i) {
    EXPECT_EQ(TarnCommon::PluralTokenStringList()[i], TarnCommon::SingularTokenStringList()[i] + "_s");
  }
  EXPECT_TRUE(TarnCommon::IsPackageAssetPath("Package_p/Ui/LoginUi/prefab/LoginUi"));
  EXPECT_FALSE(TarnCommon::IsPackageAssetPath("GameUi/BagUi/prefab/BagUi"));
}

} // namespace
