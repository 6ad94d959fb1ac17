/*
 * Brings a target folder into line with a manifest of packed files, reading through SDL and
 * writing with ordinary streams. Unpack reads and checks the whole manifest first, compares its
 * stamp line with the one saved in the target, and on a difference empties the folder, copies file
 * by file through CopyOne and saves the new stamp at the end. That order matters: a bad manifest
 * leaves the existing folder untouched, and a saved stamp means that every listed file was copied.
 */
#include "engine/platform/ContentUnpacker.h"

#include "engine/core/Log.h"

#include <SDL_rwops.h>

#include <charconv>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace Engine {

namespace {

struct RwCloser {
  void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};
using RwFile = std::unique_ptr<SDL_RWops, RwCloser>;

struct PackedFile {
  std::string name;
  size_t size = 0;
};

// A packed name that stays inside the folder: relative, no "." or ".." parts, no empty parts.
bool IsInsideName(const std::string& name) {
  // A trailing '/' must be caught here, because getline yields no empty part after the last
  // separator. An empty part in the middle, as in "a//b", is left to the loop.
  if (name.empty() || name.front() == '/' || name.back() == '/' || name.find('\\') != std::string::npos) {
    return false;
  }
  std::stringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") {
      return false;
    }
  }
  return true;
}

std::optional<std::string> ReadAll(const std::string& path) {
  RwFile file(SDL_RWFromFile(path.c_str(), "rb"));
  if (!file) {
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (size_t got = 0; (got = SDL_RWread(file.get(), buffer, 1, sizeof buffer)) > 0;) {
    text.append(buffer, got);
  }
  return text;
}

// A missing file gives empty text, which can never equal a manifest stamp, since Unpack accepts
// only stamps longer than their prefix.
std::string ReadStamp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string stamp;
  std::getline(in, stamp);
  return stamp;
}

} // namespace

ContentUnpacker::ContentUnpacker(std::string source, std::filesystem::path target)
    : mSource(std::move(source)), mTarget(std::move(target)) {}

ContentUnpacker::Result ContentUnpacker::Unpack() {
  mUnpackedFiles = 0;
  const std::string manifestPath = mSource + ManifestName;
  const std::optional<std::string> manifest = ReadAll(manifestPath);
  if (!manifest) {
    Log::ErrorF("Packed data: {} cannot be read ({}); expected the manifest of the packed files",
                manifestPath, SDL_GetError());
    return Result::Failed;
  }
  std::istringstream lines(*manifest);
  std::string stamp;
  std::getline(lines, stamp);
  // The prefix "stamp " is six characters long, so a line of exactly six has nothing after it and
  // is refused. What follows the prefix is not examined further.
  if (stamp.rfind("stamp ", 0) != 0 || stamp.size() <= 6) {
    Log::ErrorF("Packed data: {} line 1 is \"{}\"; expected \"stamp <digits>\"", manifestPath, stamp);
    return Result::Failed;
  }
  std::vector<PackedFile> files;
  std::string line;
  for (int number = 2; std::getline(lines, line); ++number) {
    if (line.empty()) {
      continue;
    }
    const size_t space = line.find(' ');
    PackedFile file;
    // For "120 maps/a.txt" the number must fill the text before the first space: parsing gives 120
    // and stops exactly at the space. "12x a.txt" stops at the x and is refused. Later spaces
    // belong to the path.
    const char* end = line.data() + (space == std::string::npos ? line.size() : space);
    const auto [rest, error] = std::from_chars(line.data(), end, file.size);
    if (space == std::string::npos || error != std::errc() || rest != end) {
      Log::ErrorF("Packed data: {} line {} is \"{}\"; expected \"<size> <path>\"", manifestPath, number,
                  line);
      return Result::Failed;
    }
    file.name = line.substr(space + 1);
    if (!IsInsideName(file.name)) {
      Log::ErrorF("Packed data: {} line {} names \"{}\", which is not a path inside the data folder; refused",
                  manifestPath, number, file.name);
      return Result::Failed;
    }
    files.push_back(std::move(file));
  }

  const std::filesystem::path stampFile = mTarget / StampName;
  if (ReadStamp(stampFile) == stamp) {
    return Result::AlreadyCurrent;
  }
  // Files of an older version must not linger: the folder is made anew.
  std::error_code error;
  // The old stamp lies in this folder and goes with it, so a copy that fails halfway is not taken
  // for a finished one.
  std::filesystem::remove_all(mTarget, error);
  std::filesystem::create_directories(mTarget, error);
  if (error) {
    Log::ErrorF("Packed data: the folder {} cannot be made: {}", mTarget.string(), error.message());
    return Result::Failed;
  }
  for (const PackedFile& file : files) {
    if (!CopyOne(file.name, file.size)) {
      return Result::Failed;
    }
    ++mUnpackedFiles;
  }
  // Written last: a launch cut short unpacks again.
  std::ofstream out(stampFile, std::ios::trunc);
  out << stamp << '\n';
  out.close();
  // Not a failure of the unpacking: the files are complete and usable, so the result is still
  // Unpacked.
  if (!out) {
    Log::ErrorF("Packed data: {} cannot be written; the data is unpacked again next time",
                stampFile.string());
  }
  Log::InfoF("Packed data: {} files unpacked into {}", mUnpackedFiles, mTarget.string());
  return Result::Unpacked;
}

bool ContentUnpacker::CopyOne(const std::string& name, size_t size) {
  const std::string sourcePath = mSource + name;
  RwFile in(SDL_RWFromFile(sourcePath.c_str(), "rb"));
  if (!in) {
    Log::ErrorF("Packed data: {} cannot be read ({}); the manifest lists it", sourcePath, SDL_GetError());
    return false;
  }
  const std::filesystem::path target = mTarget / name;
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  size_t copied = 0;
  char buffer[65536];
  // Testing the stream first ends the loop at the first failed write instead of reading the rest
  // for nothing.
  for (size_t got = 0; out && (got = SDL_RWread(in.get(), buffer, 1, sizeof buffer)) > 0;) {
    out.write(buffer, static_cast<std::streamsize>(got));
    copied += got;
  }
  // Closing flushes what is still buffered, so the check below also sees a write that fails only
  // at this point.
  out.close();
  if (!out) {
    Log::ErrorF("Packed data: {} cannot be written (is the storage full?)", target.string());
    return false;
  }
  // A read returns 0 both at the end of the file and on an error, so the count is what reveals a
  // copy that stopped short.
  if (copied != size) {
    Log::ErrorF("Packed data: {} holds {} bytes; the manifest expects {}", sourcePath, copied, size);
    return false;
  }
  return true;
}

} // namespace Engine
