#pragma once

#include <filesystem>
#include <string>

namespace RenderTest {

// Writes a tiny atlas (PNG + JSON) into `folder` and returns the JSON's path. Frames of
// 16 × 16 pixels at 20 pixels per unit:
//   "white"  solid white (shows tints)
//   "red"    solid red
//   "ring"   a green square with a transparent 8 × 8 hole
//   "arrow"  blue left half, yellow right half (shows mirroring)
// Pivots: centre, except "arrow" whose pivot is its bottom-left corner.
std::filesystem::path WriteTestAtlas(const std::filesystem::path& folder, const std::string& name = "test");

// A fresh empty folder for one test's files, below the build folder.
std::filesystem::path ScratchFolder(const std::string& testName);

} // namespace RenderTest
