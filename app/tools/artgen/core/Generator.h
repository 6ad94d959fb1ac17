#pragma once

#include <filesystem>
#include <string>

namespace ArtGen {

struct Options {
  std::filesystem::path documents; // folder of the table documents (Model.txt, …)
  std::filesystem::path looks;     // the look description file
  std::filesystem::path output;    // the generated resources root
  // Where the scene map documents are (asset paths of the Scene table's ConfigPath);
  // empty: the resources root two folders above `documents`.
  std::filesystem::path resources;
};

// Draws everything the tables name into `output`: model, bullet and effect
// prefabs with their atlases, the focus marker, scene tiles, icons and the
// interface skin, and the map object of every scene. False when a file could not be written.
bool Generate(const Options& options);

// Writes a JSON document, creating its folder; false (logged) on failure.
bool WriteJson(const std::filesystem::path& file, const std::string& text);

} // namespace ArtGen
