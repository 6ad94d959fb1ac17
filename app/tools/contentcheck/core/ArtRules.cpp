/*
 * Compares the table documents with the generated files under mRoot and adds every mismatch to the
 * shared report. Run opens the prefab of each Model row and checks its animation states and
 * events, then looks for the files that columns of the other tables name, and last hands the
 * prefab paths to PrefabRules. The folders found missing are remembered across the CheckFiles
 * calls of one object, so a table checked later does not repeat the warning of an earlier one.
 */
#include "app/tools/contentcheck/core/ArtRules.h"

#include "app/tools/contentcheck/core/CellReader.h"
#include "app/tools/contentcheck/core/GameIds.h"
#include "app/tools/contentcheck/core/JsonFields.h"
#include "app/tools/contentcheck/core/PrefabRules.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace ContentCheck {

namespace {

// Every Animator component of the prefab tree, depth first.
void FindAnimators(const nlohmann::json& object, std::vector<const nlohmann::json*>& found) {
  // A file that failed to parse arrives here as a discarded value, which is no object, so it
  // simply yields no animators.
  if (!object.is_object())
    return;
  for (const auto& component : MemberOrEmpty(object, "components")) {
    // The pointers collected here point into the parsed tree, so the caller must keep that tree
    // alive and unchanged while it uses them.
    if (StringField(component, "type") == "Animator" && MemberOrEmpty(component, "fields").is_object())
      found.push_back(&component["fields"]);
  }
  for (const auto& child : MemberOrEmpty(object, "children"))
    FindAnimators(child, found);
}

// The events a state must raise, by its actor state: the blow, the cast and the ends the actor waits for.
std::vector<std::string> EventsFor(const std::string& state) {
  // Matches by prefix because the state names end in a facing digit: "Attack3" needs "Attack" and
  // "AttackEnd".
  if (state.rfind("Attack", 0) == 0)
    return {"Attack", "AttackEnd"};
  if (state.rfind("Skill", 0) == 0)
    return {"Skill", "SkillEnd"};
  if (state.rfind("Die", 0) == 0)
    return {"DieEnd"};
  if (state.rfind("Hit", 0) == 0)
    return {"HitEnd"};
  // Idle and Move states end up here, since nothing waits for an event of theirs.
  return {};
}

} // namespace

// Chooses the base names by id range and joins each to the facings 0 to 7. Id 51005 gives five
// bases and so 40 names, 53001 gives 16, and an id outside the ranges gives only "Idle0" to
// "Idle7".
std::set<std::string> ArtRules::StatesFor(int64_t modelId) {
  std::vector<const char*> states;
  if (modelId == GameIds::HeroModel)
    states = {"Idle", "Move", "Attack", "Skill", "Die"};
  else if (modelId >= 51001 && modelId <= 51099)
    states = {"Idle", "Move", "Attack", "Hit", "Die"};
  else if (modelId >= 52001 && modelId <= 52099)
    states = {"Idle", "Move", "Attack", "Die"};
  else if (modelId >= 53001 && modelId <= 53099)
    states = {"Idle", "Attack"};
  else
    states = {"Idle"};
  std::set<std::string> names;
  for (const char* state : states) {
    for (int facing = 0; facing < 8; ++facing)
      names.insert(fmt::format("{}{}", state, facing));
  }
  return names;
}

void ArtRules::Run() {
  const ContentDocument& models = mSet.Get("Model");
  for (const ContentRow& row : models.Rows())
    CheckModel(models, row);
  // Columns count from 0, where column 0 is the row's key. The last argument decides whether a
  // missing file is an error or a warning.
  CheckFiles("Bullet", 1, ".json", true);
  CheckFiles("Effect", 2, ".json", true);
  CheckFiles("Sound", 1, ".wav", true);
  // The atlas images are the ones their documents name (checked with the media).
  CheckFiles("SpriteSheet", 1, ".json", true);
  // Paths outside the shared asset conventions: reported, not failed.
  CheckFiles("EffectText", 1, ".json", false);
  // Only absence is softened to a warning here; a file that exists with the wrong content is still
  // an error.
  CheckFiles("Item", 9, ".png", false);
  CheckFiles("Skill", 26, ".png", false);
  CheckFiles("Dialogue", 3, ".png", false);
  CheckFiles("Scene", 4, ".json", false);
  if (!Exists("Prefab/Misc/FocusTarget.json"))
    mReport.Warning("Prefab/Misc/FocusTarget", "the focus marker is missing");
  CheckPrefabContents();
}

void ArtRules::CheckPrefabContents() {
  PrefabRules prefabs(mRoot, mReport);
  struct Source {
    const char* document;
    int column;
    const char* controller; // the pooled component whose id is the table id
  };
  for (const Source& source :
       {Source{"Model", 1, "ModelController"}, Source{"Bullet", 1, "BulletController"},
        Source{"Effect", 2, ""}, Source{"EffectText", 1, ""}, Source{"Scene", 4, ""}}) {
    for (const ContentRow& row : mSet.Get(source.document).Rows()) {
      // The path goes in without its extension. A key that is not a 32-bit whole number is passed
      // as -1, and an empty controller name marks the tables that have none.
      prefabs.Check(row.Cell(static_cast<size_t>(source.column)), source.controller,
                    CellReader::ParseInt(row.Key()).value_or(-1));
    }
  }
  prefabs.Check("Prefab/Misc/FocusTarget", "", 0);
}

bool ArtRules::LooksLike(const std::string& path, const std::string& extension) const {
  // The file's signature: a PNG image, a RIFF WAVE sound, or JSON text.
  std::ifstream file(mRoot / path, std::ios::binary);
  // JSON has no signature, so the whole file is parsed, with exceptions turned off: broken or
  // empty text comes back as a discarded value.
  if (extension == ".json") {
    return !nlohmann::json::parse(file, nullptr, false).is_discarded();
  }
  char head[12] = {};
  file.read(head, sizeof(head));
  // The view covers just the bytes that were read, so a file shorter than 12 bytes is never
  // compared against the zero padding.
  const std::string_view bytes(head, static_cast<size_t>(file.gcount()));
  if (extension == ".png")
    return bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
  // The size test must come first: substr(8, 4) throws when fewer than 8 bytes were read.
  if (extension == ".wav")
    return bytes.size() == 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
  return true;
}

bool ArtRules::Exists(const std::string& path) const {
  return std::filesystem::exists(mRoot / path);
}

// Checks each distinct path of one column once; a finding is placed at the first row that names
// the path.
void ArtRules::CheckFiles(const char* document, int column, const char* extension, bool required) {
  const ContentDocument& table = mSet.Get(document);
  std::set<std::string> reported;
  for (const ContentRow& row : table.Rows()) {
    const std::string& asset = row.Cell(static_cast<size_t>(column));
    const std::string path = asset + extension;
    // An empty cell names no asset and is passed over. The empty test also runs first so that a
    // bare extension never enters the set.
    if (asset.empty() || !reported.insert(path).second)
      continue;
    if (Exists(path)) {
      if (!LooksLike(path, extension))
        mReport.Error(table.Where(row, column), fmt::format("the generated \"{}\" is not a readable {} file",
                                                            path, std::string(extension).substr(1)));
      continue;
    }
    // Each generator writes its own top folder (Sound/, Prefab/, Atlas/ …): one that has not run
    // yet in this build is reported once instead of failing every row.
    const std::string folder = asset.substr(0, asset.find('/'));
    // For "Sound/Hit" the folder is "Sound"; a name without a slash is taken whole.
    if (!Exists(folder)) {
      if (mMissingFolders.insert(folder).second)
        mReport.Warning(
            folder, fmt::format("nothing is generated under \"{}\" yet; its assets are not checked", folder));
      continue;
    }
    const std::string message = fmt::format("the generated asset \"{}\" is missing", path);
    if (required)
      mReport.Error(table.Where(row, column), message);
    else
      mReport.Warning(table.Where(row, column), message);
  }
}

// Unlike CheckFiles, this reports a missing file for every row, even when the whole top folder is
// absent.
void ArtRules::CheckModel(const ContentDocument& models, const ContentRow& row) {
  const std::string path = row.Cell(1) + ".json";
  std::ifstream file(mRoot / path);
  if (!file) {
    mReport.Error(models.Where(row, 1), fmt::format("the generated model \"{}\" is missing", path));
    return;
  }
  const nlohmann::json prefab = nlohmann::json::parse(file, nullptr, false);
  std::vector<const nlohmann::json*> animators;
  FindAnimators(prefab, animators);
  if (animators.empty()) {
    mReport.Error(path, "the model has no Animator");
    return;
  }
  // Clips and states of all animators in the prefab are pooled, so a state counts as present
  // whichever animator holds it. Events of clips with the same name are merged, while a repeated
  // state name keeps the clip read last.
  std::map<std::string, std::set<std::string>> clipEvents; // clip name → event parameters
  std::map<std::string, std::string> stateClips;           // state name → clip name
  for (const nlohmann::json* animator : animators) {
    for (const auto& clip : MemberOrEmpty(*animator, "clips")) {
      auto& events = clipEvents[StringField(clip, "name")];
      for (const auto& event : MemberOrEmpty(clip, "events"))
        events.insert(StringField(event, "parameter"));
    }
    for (const auto& state : MemberOrEmpty(*animator, "states"))
      stateClips[StringField(state, "name")] = StringField(state, "clip");
  }
  // A key that does not parse becomes 0, which asks for the Idle states only.
  for (const std::string& state : StatesFor(CellReader::ParseInt(row.Key()).value_or(0))) {
    auto found = stateClips.find(state);
    if (found == stateClips.end()) {
      mReport.Error(path, fmt::format("the model lacks the state \"{}\" that its actor plays", state));
      continue;
    }
    for (const std::string& event : EventsFor(state)) {
      // Indexing adds an empty set for a clip name that no animator defines, so each event of that
      // state is then reported as not raised.
      if (clipEvents[found->second].count(event) == 0)
        mReport.Error(
            path, fmt::format("state \"{}\" (clip \"{}\") never raises \"{}\"", state, found->second, event));
    }
  }
}

} // namespace ContentCheck
