#pragma once

#include "app/tools/soundgen/core/Synth.h"

#include <filesystem>
#include <string>

namespace SoundGen {

// A seamless music loop for a Sound id (styles for "Music_Town", "Music_Grassland",
// "Music_Forest", "Music_Desert", "Music_Lava", "Music_Snow", "Music_Void"; other ids get a style picked by the id).
Buffer MakeMusic(const std::string& id);

// A short effect for a Sound id: named recipes for the interface sounds
// ("Close", "CartoonPop", "Button", "Anime02", "ClickScreen", …), families by
// prefix ("Fire_", "Burst_", "Cast_", "Hit_", "Attack_", "Die_") and a soft
// chime for anything else.
Buffer MakeEffect(const std::string& id);

// Writes a WAV for every Sound row of `documents`/Sound.txt at its PathFileName
// under `output`; false when a file could not be written.
bool GenerateSounds(const std::filesystem::path& documents, const std::filesystem::path& output);

} // namespace SoundGen
