// soundgen: synthesises the game's music and sound effects at build time.
//   soundgen --documents <table folder> --output <resources root>

#include "app/tools/soundgen/core/Sounds.h"
#include "engine/core/Log.h"

#include <string>

int main(int argc, char** argv) {
  std::filesystem::path documents, output;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--documents")
      documents = argv[i + 1];
    else if (key == "--output")
      output = argv[i + 1];
    else {
      Engine::Log::ErrorF("soundgen: unknown option {}; use --documents and --output", key);
      return 2;
    }
  }
  if (output.empty()) {
    Engine::Log::Error("soundgen: --output <resources root> is required");
    return 2;
  }
  return SoundGen::GenerateSounds(documents, output) ? 0 : 1;
}
