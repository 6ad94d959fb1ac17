#pragma once

#include "app/tools/contentcheck/core/FolderRules.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace ContentCheck {

// What a generated prefab names must exist: every atlas and frame its sprites, clips and particles
// show, every clip its animator states play, and the id its controller is pooled under.
class PrefabRules : public FolderRules {
public:
  using FolderRules::FolderRules;

  // Checks the prefab at the asset path; `controller` and `id` name the component whose "id" field
  // must equal the table id (empty controller: no such test).
  void Check(const std::string& assetPath, const std::string& controller, int64_t id);
  // An error at `where` unless the atlas (asset path) exists with that frame; a missing atlas is
  // reported once per place.
  void RequireFrame(const std::string& atlas, const std::string& frame, const std::string& where);

private:
  void CheckObject(const nlohmann::json& object, const std::string& where, const std::string& controller,
                   int64_t id, bool& idFound);
  const std::set<std::string>* Frames(const std::string& atlas);

  std::map<std::string, std::set<std::string>> mAtlases; // atlas path → frame names (read once)
  std::set<std::string> mMissingAtlases;
};

} // namespace ContentCheck
