// artgen: draws the game's art at build time.
//   artgen --documents <table folder> --looks <looks.json> --output <generated resources root>
//          [--resources <authored resources root, for the scene map documents>]

#include "app/tools/artgen/core/Generator.h"
#include "engine/core/Log.h"

#include <cstring>
#include <string>

int main(int argc, char** argv) {
  ArtGen::Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--documents")
      options.documents = argv[i + 1];
    else if (key == "--looks")
      options.looks = argv[i + 1];
    else if (key == "--output")
      options.output = argv[i + 1];
    else if (key == "--resources")
      options.resources = argv[i + 1];
    else {
      Engine::Log::ErrorF("artgen: unknown option {}; use --documents, --looks, --output and --resources",
                          key);
      return 2;
    }
  }
  if (options.output.empty()) {
    Engine::Log::Error("artgen: --output <resources root> is required");
    return 2;
  }
  return ArtGen::Generate(options) ? 0 : 1;
}
