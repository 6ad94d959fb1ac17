/*
 * Runs one whole generation pass: loads the looks, reads the tables into a catalogue, adds the ids
 * that just the look file describes, then hands both to the builders. The manifest is current from
 * before the first load until the last builder has returned, and Finish comes after that. A failed
 * step makes the result false but does not stop the later ones.
 */
#include "app/tools/artgen/core/Generator.h"

#include "app/tools/artgen/core/Atlas.h"
#include "app/tools/artgen/core/Looks.h"
#include "app/tools/artgen/core/Manifest.h"
#include "app/tools/artgen/core/MiscArt.h"
#include "app/tools/artgen/core/ModelArt.h"
#include "app/tools/artgen/core/Tables.h"
#include "engine/core/Log.h"

#include <fstream>

namespace ArtGen {

bool WriteJson(const std::filesystem::path& file, const std::string& text) {
  // An error in creating the folder is dropped here, because the stream then fails to open and the
  // check below reports it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  out << text << '\n';
  if (!out) {
    Engine::Log::ErrorF("artgen: cannot write {}", file.string());
    return false;
  }
  NoteWritten(file);
  return true;
}

bool Generate(const Options& options) {
  Manifest manifest(options.output);
  SetCurrentManifest(&manifest);
  Looks looks;
  looks.Load(options.looks);
  Catalog catalog = ReadCatalog(options.documents);
  // Ids the look file describes are drawn even before a table names them, so the
  // fixed models (the hero above all) always exist.
  for (int id : looks.DescribedModels()) {
    // Indexing adds an empty entry for an unknown id; for a known one, the path and kinds the
    // tables gave are kept.
    auto& model = catalog.models[id];
    if (model.path.empty())
      model.path = "Prefab/Model/" + std::to_string(id);
    if (model.kinds.empty())
      model.kinds.insert(id == 50000 ? ActorKind::Hero : KindForModelId(id));
  }
  // try_emplace leaves an id that is already in the catalogue untouched.
  for (int id : looks.DescribedBullets())
    catalog.bullets.try_emplace(id, "Prefab/Bullet/" + std::to_string(id));
  for (const auto& id : looks.DescribedEffects())
    catalog.effects.try_emplace(id, EffectRef{"Prefab/Effect/" + id, 0});
  bool ok = true;
  for (const auto& [id, ref] : catalog.models) {
    AtlasBuilder atlas("Model" + std::to_string(id));
    // Needs at least one kind; the loop above sees to that for described models.
    const ActorKind kind = *ref.kinds.begin();
    auto prefab = BuildModel(id, ref, looks.Model(id, kind), atlas);
    // The call stands left of && so that it still runs after an earlier failure.
    ok = atlas.Write(options.output) && ok;
    ok = WriteJson(options.output / (ref.path + ".json"), prefab.dump(1)) && ok;
  }
  ok = BuildBullets(catalog, looks, options.output) && ok;
  ok = BuildEffects(catalog, looks, options.output) && ok;
  ok = BuildTiles(catalog, looks, options.output) && ok;
  ok = BuildIcons(catalog, looks, options.output) && ok;
  ok = BuildInterface(options.output) && ok;
  // Two steps up: documents "res/Config/Table" give "res".
  const auto resources =
      options.resources.empty() ? options.documents.parent_path().parent_path() : options.resources;
  ok = BuildMaps(catalog, looks, resources, options.output) && ok;
  ok = BuildEffectTexts(catalog, resources, options.output) && ok;
  // The manifest is a local, so the shared pointer must not outlive this function.
  SetCurrentManifest(nullptr);
  // "<output>.artgen-files.txt" beside the output folder.
  std::filesystem::path root = options.output.lexically_normal();
  // "out/" normalises to a path with an empty file name; its parent "out" gives
  // "out.artgen-files.txt".
  if (root.filename().empty())
    root = root.parent_path();
  ok = manifest.Finish(root.parent_path() / (root.filename().string() + ".artgen-files.txt")) && ok;
  Engine::Log::InfoF("artgen: {} models, {} bullets, {} effects, {} icons into {}", catalog.models.size(),
                     catalog.bullets.size(), catalog.effects.size(),
                     catalog.textures.size() + catalog.iconSprites.size(), options.output.string());
  return ok;
}

} // namespace ArtGen
