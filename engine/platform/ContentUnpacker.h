#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Copies the game's packed data into a folder the rest of the engine reads with ordinary file
// access. On Android the data sits in the APK's assets, which only SDL's file access reads
// (SDL_RWFromFile with a relative name); the unpacker lists them from their manifest
// ("data-manifest.txt", written by android/data_manifest.py):
//   stamp <hex digits>      changes whenever any packed file changes
//   <size> <path>           one line per file, '/'-separated, relative
// A folder that holds the same stamp is used as it is, so only the first launch after an
// install or update copies. Every file is checked for its listed size; paths that leave the
// folder are refused. Any fault is logged with the file and what was expected, and the stamp is
// not written, so the next launch tries again.
class ContentUnpacker {
public:
  static constexpr const char* ManifestName = "data-manifest.txt";
  static constexpr const char* StampName = ".content-stamp"; // in the target folder

  // `source` is put before every packed name for SDL: empty text on Android (the APK's
  // assets), a folder ending in '/' elsewhere.
  ContentUnpacker(std::string source, std::filesystem::path target);

  enum class Result { AlreadyCurrent, Unpacked, Failed };
  Result Unpack();

  size_t UnpackedFileCount() const { return mUnpackedFiles; }

private:
  bool CopyOne(const std::string& name, size_t size);

  std::string mSource;
  std::filesystem::path mTarget;
  size_t mUnpackedFiles = 0;
};

} // namespace Engine
