/*
 * Reads a prefab's JSON tree and checks that the sprites it draws exist and that it carries the
 * controller id its table row expects. Check opens the file and starts the recursion; CheckObject
 * handles one object's components and then its children. Sprite names go through RequireFrame,
 * which asks Frames for the atlas's set of names. Loaded sets are kept in mAtlases, so prefabs
 * that share an atlas do not read it again.
 */
#include "app/tools/contentcheck/core/PrefabRules.h"

#include "app/tools/contentcheck/core/JsonFields.h"
#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>

#include <fstream>

namespace ContentCheck {

// An empty controller means that no id is required: idFound then starts out true and only the
// sprites are checked. Otherwise one matching component anywhere in the tree is enough.
void PrefabRules::Check(const std::string& assetPath, const std::string& controller, int64_t id) {
  const std::string path = assetPath + ".json";
  std::ifstream file(mRoot / path);
  if (!file) {
    return; // a missing prefab is reported by the caller's own test
  }
  const nlohmann::json prefab = nlohmann::json::parse(file, nullptr, false);
  if (!prefab.is_object()) {
    mReport.Error(path, "the prefab is not a JSON object tree");
    return;
  }
  bool idFound = controller.empty();
  CheckObject(prefab, path, controller, id, idFound);
  if (!idFound)
    mReport.Error(path, fmt::format("no {} with the id {} that the table gives", controller, id));
}

// Findings carry the prefab's path, not the nested object's name, because where is passed down
// unchanged. idFound is shared by the whole recursion and never goes back to false.
void PrefabRules::CheckObject(const nlohmann::json& object, const std::string& where,
                              const std::string& controller, int64_t id, bool& idFound) {
  // Belongs to this object alone and is not handed to children. Components are read in order, so
  // an animator can borrow this atlas only from a renderer listed before it.
  std::string rendererAtlas;
  for (const auto& component : MemberOrEmpty(object, "components")) {
    const std::string type = StringField(component, "type");
    const nlohmann::json& fields = MemberOrEmpty(component, "fields");
    if (type == "SpriteRenderer") {
      rendererAtlas = StringField(fields, "atlas");
      // A renderer without a sprite is accepted, and its atlas is then not looked up.
      if (!StringField(fields, "sprite").empty())
        RequireFrame(rendererAtlas, StringField(fields, "sprite"), where);
    } else if (type == "ParticleSystem") {
      for (const auto& sprite : MemberOrEmpty(fields, "sprites")) {
        if (sprite.is_string())
          RequireFrame(StringField(fields, "atlas"), sprite.get<std::string>(), where);
      }
    } else if (type == "Animator") {
      // Collected in full before the states are read, since a state may play any clip of its
      // animator.
      std::set<std::string> clips;
      for (const auto& clip : MemberOrEmpty(fields, "clips")) {
        clips.insert(StringField(clip, "name"));
        // A clip's own atlas takes precedence over the one from the renderer.
        const std::string atlas =
            StringField(clip, "atlas").empty() ? rendererAtlas : StringField(clip, "atlas");
        for (const auto& frame : MemberOrEmpty(clip, "frames")) {
          if (frame.is_string())
            RequireFrame(atlas, frame.get<std::string>(), where);
        }
      }
      for (const auto& state : MemberOrEmpty(fields, "states")) {
        if (clips.count(StringField(state, "clip")) == 0)
          mReport.Error(where, fmt::format("state \"{}\" plays the clip \"{}\", which the animator lacks",
                                           StringField(state, "name"), StringField(state, "clip")));
      }
    } else if (type == controller) {
      const nlohmann::json& value = MemberOrEmpty(fields, "id");
      // The integer test comes first because get would throw on a value that is not a number, such
      // as the empty array that stands for a missing id.
      idFound = idFound || (value.is_number_integer() && value.get<int64_t>() == id);
    }
  }
  for (const auto& child : MemberOrEmpty(object, "children"))
    CheckObject(child, where, controller, id, idFound);
}

void PrefabRules::RequireFrame(const std::string& atlas, const std::string& frame, const std::string& where) {
  const std::set<std::string>* frames = Frames(atlas);
  if (frames == nullptr) {
    // Reports a missing atlas once for each prefab, however many of its frames ask for it.
    if (mMissingAtlases.insert(atlas + where).second)
      mReport.Error(where, fmt::format("the atlas \"{}\" it draws from is missing", atlas));
  } else if (frames->count(frame) == 0) {
    mReport.Error(where, fmt::format("the atlas \"{}\" has no frame \"{}\"", atlas, frame));
  }
}

// Returns null when the document or its image is missing. Such failures are not stored, so the
// next request looks at the disk again.
const std::set<std::string>* PrefabRules::Frames(const std::string& atlas) {
  auto found = mAtlases.find(atlas);
  if (found != mAtlases.end())
    return &found->second;
  std::ifstream file(mRoot / (atlas + ".json"));
  if (atlas.empty() || !file)
    return nullptr;
  // Malformed JSON does not throw here. If the image exists, the atlas gets an empty set, and each
  // frame asked of it is reported as lacking.
  const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
  // The image the document names ("Atlas/png_s/<name>"), or the PNG of its own name beside it.
  const nlohmann::json& image = MemberOrEmpty(json, "image");
  const std::string imageName = image.is_string() ? image.get<std::string>()
                                                  : std::filesystem::path(atlas).filename().string() + ".png";
  // An atlas without its image counts as missing, since its frames would have nothing to draw
  // from.
  if (!std::filesystem::exists(mRoot / (Engine::SpriteAtlas::ImageAssetPath(atlas, imageName) + ".png")))
    return nullptr;
  // The entry is created only after the tests above; an earlier one would make a missing atlas
  // look like a loaded, empty one on the next request.
  std::set<std::string>& frames = mAtlases[atlas];
  for (const auto& frame : MemberOrEmpty(json, "frames"))
    frames.insert(StringField(frame, "name"));
  return &frames;
}

} // namespace ContentCheck
