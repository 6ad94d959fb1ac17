#pragma once

// Where the asset manager takes its assets from.
enum class AssetSource {
  package = 0,     // the resources packaged with the application
  assetBundle = 1, // bundle files in the streaming-assets or persistent data folder
};
