#include "game/Package/AssetManager/TarnAssetDecoder.h"

#include <gtest/gtest.h>

namespace {

TEST(TarnAssetDecoderTest, TellsAtlasDocumentsFromOtherDocuments) {
  struct Case {
    std::string_view text;
    bool atlas;
  };
  const Case cases[] = {
      {R"({"image": "Icon.png", "frames": [{"name": "Coin"}]})", true},
      {R"({"frames": [], "pixelsPerUnit": 100})", true},
      // A prefab names the frames of its clips deep inside.
      {R"({"active": true, "children": [], "components": [{"fields": {"frames": ["Idle_0"]}}]})", false},
      {R"({"name": "x", "frames": [], "components": []})", true}, // decided by the first telling key
      {R"({"nested": {"frames": []}})", false},
      {R"({"frames": "Idle_0"})", false},
      {R"(["frames", "PathFileName"])", false},
      // Cut short after its frames begin: still taken as an atlas, whose reader then reports the damage.
      {R"({"frames": [)", true},
      {R"({"frames")", false},
      {"not json \"frames\"", false},
      {R"({"image": "Icon.png"})", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TarnAssetDecoder::IsSpriteAtlasText(c.text), c.atlas) << c.text;
  }
}

TEST(TarnAssetDecoderTest, BytesThatAreNoImageGiveAnInvalidSprite) {
  const std::vector<unsigned char> bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'};
  EXPECT_FALSE(TarnAssetDecoder::MakeSprite(bytes, "Broken").IsValid());
}

} // namespace
