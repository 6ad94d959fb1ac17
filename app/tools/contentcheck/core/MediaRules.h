#pragma once

#include "app/tools/contentcheck/core/ContentReport.h"

#include <filesystem>
#include <vector>

namespace ContentCheck {

// The images, sounds and atlases under the given folders are whole: every PNG has its signature,
// a header with a size and an end chunk; every WAV its RIFF/WAVE header, a format chunk and a data
// chunk inside the file; every atlas frame lies inside its image. A damaged file would load as
// nothing on the device, far from where it was made.
class MediaRules {
public:
  MediaRules(std::vector<std::filesystem::path> roots, ContentReport& report)
      : mRoots(std::move(roots)), mReport(report) {}
  void Run();

private:
  void CheckPng(const std::filesystem::path& file, const std::string& where);
  void CheckWav(const std::filesystem::path& file, const std::string& where);
  void CheckAtlas(const std::filesystem::path& file, const std::string& where,
                  const std::filesystem::path& root);

  std::vector<std::filesystem::path> mRoots;
  ContentReport& mReport;
};

} // namespace ContentCheck
