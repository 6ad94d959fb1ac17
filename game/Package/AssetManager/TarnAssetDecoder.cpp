/*
 * Tells sprite atlas documents from other JSON text, and turns encoded image bytes into a sprite.
 * The atlas check streams the JSON through a handler that keeps only a depth and two flags, so no
 * document tree is built. A handler callback that returns false ends the parse at once, which is
 * how both answers are reached early.
 */
#include "game/Package/AssetManager/TarnAssetDecoder.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"

#include <nlohmann/json.hpp>

bool TarnAssetDecoder::IsSpriteAtlasText(std::string_view text) {
  if (text.find("\"frames\"") == std::string_view::npos) {
    return false;
  }
  // Reads only as far as the top-level keys decide it: prefabs (which name frames of their
  // clips deep inside) stop at their first "children" or "components".
  struct TopLevelKeys : nlohmann::json_sax<nlohmann::json> {
    // Counts open objects and arrays alike, so 1 means directly inside the outermost object.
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
      // For {"frames":[...]} the key sets the flag at depth 1 and the array is accepted; for
      // {"meta":{"frames":[...]}} the key is met at depth 2 and ignored.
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
  // The result is ignored because a deliberate stop also reports failure; malformed text simply
  // leaves isAtlas false.
  nlohmann::json::sax_parse(text.begin(), text.end(), &keys, nlohmann::json::input_format_t::json, false);
  return keys.isAtlas;
}

Engine::Sprite TarnAssetDecoder::MakeSprite(const std::vector<unsigned char>& bytes,
                                            const std::string& name) {
  Engine::Sprite sprite;
  sprite.texture = Engine::Graphics::Backend().LoadTextureFromMemory(bytes, name);
  // Without a texture the sprite keeps its default size and name.
  if (sprite.texture) {
    sprite.width = sprite.texture->Width();
    sprite.height = sprite.texture->Height();
    sprite.name = name;
  }
  return sprite;
}
