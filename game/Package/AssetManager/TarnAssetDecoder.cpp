#include "game/Package/AssetManager/TarnAssetDecoder.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngHeader.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteAtlas.h"

#include <SDL_image.h>

#include <nlohmann/json.hpp>

namespace {

std::shared_ptr<Engine::Texture> DecodeTexture(Engine::RenderBackend& backend,
                                               const std::vector<unsigned char>& bytes,
                                               const std::string& name) {
  int width = 0;
  int height = 0;
  std::string error;
  if (!Engine::PngHeader::ReadSizeInMemory(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), width, height,
          error)) {
    Engine::Log::ErrorF("Tarn: image \"{}\" is refused: {}", name, error);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
  if (surface == nullptr) {
    Engine::Log::ErrorF("Tarn: image \"{}\" cannot be decoded ({})", name, IMG_GetError());
    return nullptr;
  }
  auto texture = backend.CreateTexture(surface, name);
  SDL_FreeSurface(surface);
  return texture;
}

// The current backend, except that the atlas's image comes from memory: SpriteAtlas reads
// its image by file, and a bundle's image has no file.
class MemoryImageBackend : public Engine::RenderBackend {
public:
  MemoryImageBackend(Engine::RenderBackend& inner, const TarnAssetDecoder::ImageReader& readImage)
      : mInner(inner), mReadImage(readImage) {}

  std::shared_ptr<Engine::Texture> LoadTexture(const std::filesystem::path& png) override {
    const std::string fileName = png.filename().string();
    auto bytes = mReadImage(fileName);
    if (!bytes) {
      Engine::Log::ErrorF("Tarn: the atlas image \"{}\" is missing beside its atlas", fileName);
      return nullptr;
    }
    return DecodeTexture(mInner, *bytes, fileName);
  }
  std::shared_ptr<Engine::Texture> CreateTexture(SDL_Surface* surface, const std::string& name) override {
    return mInner.CreateTexture(surface, name);
  }
  std::shared_ptr<Engine::Texture> CreateBlankTexture(int width, int height,
                                                      const std::string& name) override {
    return mInner.CreateBlankTexture(width, height, name);
  }
  void UpdateTexture(Engine::Texture& texture, int x, int y, SDL_Surface* pixels) override {
    mInner.UpdateTexture(texture, x, y, pixels);
  }
  int Width() const override { return mInner.Width(); }
  int Height() const override { return mInner.Height(); }
  void Clear(Engine::Color color) override { mInner.Clear(color); }
  void SetClipRect(const Engine::Rect* screenRect) override { mInner.SetClipRect(screenRect); }
  void Submit(const Engine::DrawList& sortedList) override { mInner.Submit(sortedList); }
  void Present() override { mInner.Present(); }
  const std::shared_ptr<Engine::Texture>& WhitePixel() override { return mInner.WhitePixel(); }

private:
  Engine::RenderBackend& mInner;
  const TarnAssetDecoder::ImageReader& mReadImage;
};

} // namespace

bool TarnAssetDecoder::IsSpriteAtlasText(std::string_view text) {
  if (text.find("\"frames\"") == std::string_view::npos) {
    return false;
  }
  // Reads only as far as the top-level keys decide it: prefabs (which name frames of their
  // clips deep inside) stop at their first "children" or "components".
  struct TopLevelKeys : nlohmann::json_sax<nlohmann::json> {
    int depth = 0;
    bool framesKeyPending = false; // the last top-level key was "frames"
    bool isAtlas = false;

    bool Value() {
      framesKeyPending = false;
      return true;
    }
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
      framesKeyPending = false;
      ++depth;
      return true;
    }
    bool end_object() override {
      --depth;
      return true;
    }
    bool start_array(std::size_t) override {
      if (depth == 1 && framesKeyPending) {
        isAtlas = true;
        return false; // a top-level "frames" array: an atlas
      }
      framesKeyPending = false;
      ++depth;
      return true;
    }
    bool end_array() override {
      --depth;
      return true;
    }
    bool key(string_t& name) override {
      if (depth != 1) {
        return true;
      }
      if (name == "components" || name == "children") {
        return false; // a prefab
      }
      framesKeyPending = name == "frames";
      return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
      return false;
    }
  } keys;
  nlohmann::json::sax_parse(text.begin(), text.end(), &keys, nlohmann::json::input_format_t::json, false);
  return keys.isAtlas;
}

std::shared_ptr<Engine::SpriteAtlas> TarnAssetDecoder::MakeSpriteAtlas(std::string_view json,
                                                                       const std::string& sourceName,
                                                                       const ImageReader& readImage) {
  MemoryImageBackend backend(Engine::Graphics::Backend(), readImage);
  return Engine::SpriteAtlas::Parse(json, sourceName, "", backend);
}

Engine::Sprite TarnAssetDecoder::MakeSprite(const std::vector<unsigned char>& bytes,
                                            const std::string& name) {
  Engine::Sprite sprite;
  sprite.texture = DecodeTexture(Engine::Graphics::Backend(), bytes, name);
  if (sprite.texture) {
    sprite.width = sprite.texture->Width();
    sprite.height = sprite.texture->Height();
    sprite.name = name;
  }
  return sprite;
}
