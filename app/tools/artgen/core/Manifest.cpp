/*
 * Collects the files written during a run and, at its end, deletes those that only the previous
 * run's list names, then replaces that list.
 */
#include "app/tools/artgen/core/Manifest.h"

#include "engine/core/Log.h"

#include <fstream>

namespace ArtGen {

namespace {
Manifest* gCurrent = nullptr;
}

Manifest* CurrentManifest() {
  return gCurrent;
}
void SetCurrentManifest(Manifest* manifest) {
  gCurrent = manifest;
}

void NoteWritten(const std::filesystem::path& file) {
  if (gCurrent)
    gCurrent->Note(file);
}

void Manifest::Note(const std::filesystem::path& file) {
  mFiles.insert(std::filesystem::relative(file, mRoot).generic_string());
}

bool Manifest::Finish(const std::filesystem::path& listPath) const {
  std::ifstream previous(listPath);
  std::string line;
  while (std::getline(previous, line)) {
    if (line.empty() || mFiles.count(line))
      continue;
    // Only plain relative paths below the root, never anything a damaged list could point elsewhere.
    const std::filesystem::path relative(line);
    if (relative.is_absolute() || line.find("..") != std::string::npos)
      continue;
    // With an error code, a file that is already gone or cannot be deleted does not end the
    // clean-up with an exception.
    std::error_code ec;
    std::filesystem::remove(mRoot / relative, ec);
  }
  // The old list must be read to its end first, since opening the same path for output empties it.
  previous.close();
  std::ofstream out(listPath);
  for (const auto& file : mFiles)
    out << file << '\n';
  if (!out) {
    Engine::Log::ErrorF("artgen: cannot write {}", listPath.string());
    return false;
  }
  return true;
}

} // namespace ArtGen
