#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace ArtGen {

// The files one generator run wrote, so that files of ids that left the tables
// are removed on the next run instead of lingering in the packaged resources.
class Manifest {
public:
  explicit Manifest(std::filesystem::path root) : mRoot(std::move(root)) {}

  void Note(const std::filesystem::path& file);
  // Deletes files listed by the previous run (in the list file, kept outside the root so
  // it is not packaged) that this run did not write, then lists this run's files there.
  bool Finish(const std::filesystem::path& listFile) const;
  const std::set<std::string>& Files() const { return mFiles; }

private:
  std::filesystem::path mRoot;
  std::set<std::string> mFiles; // relative to the root
};

// The manifest that writers of the current run report to (none outside a run).
Manifest* CurrentManifest();
void SetCurrentManifest(Manifest* manifest);
// Notes a written file in the current manifest, if any.
void NoteWritten(const std::filesystem::path& file);

} // namespace ArtGen
