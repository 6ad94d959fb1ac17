// bundletool: packs a staged resources folder into the asset bundles of bundle mode.
//   bundletool --resources <build>/data/Resources --output <folder>/assetbundles [--plain]
// Bundles are encrypted with the build's bundle key unless the build turns protection off
// or --plain is given (for looking inside them).

#include "engine/core/Log.h"
#include "game/Package/AssetManager/TarnAssetBundleBuilder.h"
#include "game/Package/AssetManager/TarnCommon.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
  std::string resources;
  std::string output;
  bool plain = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (arg == "--output" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--plain") {
      plain = true;
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
      resources.clear();
      break;
    }
  }
  if (resources.empty() || output.empty()) {
    std::fprintf(stderr, "usage: bundletool --resources <folder> --output <assetbundles folder> [--plain]\n");
    return 2;
  }
  const std::string key = plain || !TarnCommon::EnableProtection() ? "" : TarnCommon::AssetBundleEncryptKey();
  const auto result = TarnAssetBundleBuilder::Build(resources, output, key);
  if (!result) {
    return 1;
  }
  for (const std::string& skipped : result->skipped) {
    Engine::Log::WarningF("bundletool: {} lies in no bundle folder and stays in the package only", skipped);
  }
  Engine::Log::InfoF("bundletool: {} assets in {} bundles written to {}{}", result->assetCount,
                     result->bundleCount, output, key.empty() ? " (not encrypted)" : "");
  return 0;
}
