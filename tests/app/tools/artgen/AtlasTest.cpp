/*
 * Packs 300 sprites of random size and checks that each lies within the reported sheet, that no
 * two overlap and that over half of the area is used.
 */
#include "app/tools/artgen/core/Atlas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(ArtGeneratorAtlas, PackedFramesLieInsideTheSheetAndNeverOverlap) {
  ArtGen::AtlasBuilder atlas("Packing");
  // A fixed seed gives the same sizes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> size(4, 180);
  for (int i = 0; i < 300; ++i)
    atlas.Add({"s" + std::to_string(i), size(rng), size(rng)});
  const auto [width, height] = atlas.Pack();
  const auto& sprites = atlas.Sprites();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& a = sprites[i];
    ASSERT_GE(a.x, 0);
    ASSERT_GE(a.y, 0);
    ASSERT_LE(a.x + a.width, width) << a.name;
    ASSERT_LE(a.y + a.height, height) << a.name;
    for (size_t j = i + 1; j < sprites.size(); ++j) {
      const auto& b = sprites[j];
      // Two rectangles are apart when one ends at or before the other's start on either axis;
      // touching edges are allowed.
      const bool apart =
          a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      ASSERT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
  // Shelf packing wastes some room, but not most of it.
  double used = 0;
  for (const auto& s : sprites)
    used += double(s.width) * s.height;
  EXPECT_GT(used / (double(width) * height), 0.5);
}

} // namespace
