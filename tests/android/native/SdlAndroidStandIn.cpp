#include "tests/android/native/SdlAndroidStandIn.h"

#include <SDL.h>

namespace {
JavaVM* gJavaVm = nullptr;
std::string gInternalStoragePath;
} // namespace

void SdlAndroidStandIn::SetJavaVm(JavaVM* vm) {
  gJavaVm = vm;
}

void SdlAndroidStandIn::SetInternalStoragePath(std::string path) {
  gInternalStoragePath = std::move(path);
}

// SDL's answers on a phone: the calling thread's JNI environment, the application's files folder.
void* SDL_AndroidGetJNIEnv(void) {
  JNIEnv* env = nullptr;
  if (gJavaVm == nullptr || gJavaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    return nullptr;
  }
  return env;
}

const char* SDL_AndroidGetInternalStoragePath(void) {
  return gInternalStoragePath.empty() ? nullptr : gInternalStoragePath.c_str();
}
