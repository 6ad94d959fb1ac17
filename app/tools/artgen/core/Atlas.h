#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ArtGen {

// Draws one sprite: the context's origin is the sprite's top-left corner, its
// area is clipped to width × height pixels.
using DrawSprite = std::function<void(cairo_t* cr, int width, int height)>;

struct AtlasSprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::array<double, 2> pivot{0.5, 0.5}; // fraction of the size, from the bottom-left corner
  std::array<int, 4> border{0, 0, 0, 0}; // left, bottom, right, top pixels kept unscaled when sliced
  DrawSprite draw;
  bool trim = false; // cut away the transparent margin (the pivot stays on the same pixel)
  int x = 0;         // placed by Pack
  int y = 0;
};

// Collects sprites, packs them into one sheet and writes Atlas/png_s/<name>.png and
// Atlas/spriteatlas/<name>.json (the sheet's sprite list, see app/tools/artgen/README.md):
// the atlas documents and their images lie in separate bundle folders, so that a document
// and its image never share a name in one bundle; each image is a bundle of its own, loaded
// only when its atlas is drawn.
class AtlasBuilder {
public:
  explicit AtlasBuilder(std::string name) : mName(std::move(name)) {}

  void Add(AtlasSprite sprite);
  const std::string& Name() const { return mName; }
  size_t Count() const { return mSprites.size(); }
  bool Has(const std::string& spriteName) const;

  // The folder of package assets ("_p"): read from the packaged resources in every mode.
  static constexpr const char* PackageRoot = "Package_p/";

  // The asset path of the atlas document of that name ("Atlas/spriteatlas/<name>"), below
  // `root` ("" or PackageRoot).
  static std::string AssetPath(const std::string& name, const std::string& root = "") {
    return root + "Atlas/spriteatlas/" + name;
  }
  // The asset path of its image ("Atlas/png_s/<name>"), which the document names.
  static std::string ImagePath(const std::string& name, const std::string& root = "") {
    return root + "Atlas/png_s/" + name;
  }

  // Writes the image and the document under the resources folder `resources`, below `root`;
  // false (logged) on failure.
  bool Write(const std::filesystem::path& resources, const std::string& root = "");

  // Packs without drawing; the sheet's size, for tests and the contact sheet.
  std::array<int, 2> Pack();
  const std::vector<AtlasSprite>& Sprites() const { return mSprites; }

private:
  // Draws every sprite into its own surface and trims those that ask for it.
  void Render();

  std::string mName;
  std::vector<cairo_surface_t*> mSurfaces; // one per sprite while writing
  std::vector<AtlasSprite> mSprites;
  int mWidth = 0;
  int mHeight = 0;
};

} // namespace ArtGen
