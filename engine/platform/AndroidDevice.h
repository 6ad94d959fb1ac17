#pragma once

// What the phone tells the game, built only for Android.
#ifdef __ANDROID__

#include <filesystem>
#include <string>

namespace Engine {

// Set up once on the game's thread before its first frame (android/app/jni/AndroidMain.cpp).
class AndroidDevice {
public:
  static constexpr const char* ActivityClassName = "com.quorl.OverrideEngineActivity";

  AndroidDevice() = delete;

  // The application's private folder (Context.getFilesDir()); empty when Android gives none.
  static std::filesystem::path InternalStoragePath();
  // The platform is Android, the device model is android.os.Build.MODEL, and web addresses
  // open in the phone's browser through the activity's OpenUrl.
  static void Configure();
  // android.os.Build.MODEL, or empty text when it cannot be read.
  static std::string Model();
};

} // namespace Engine

#endif
