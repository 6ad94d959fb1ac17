/*
 * Forwards class lookups to one replaceable backend, and answers a missing backend or class with a
 * logged warning and null.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/core/Log.h"

#ifdef __ANDROID__
#include "engine/platform/JniAndroidBridge.h"
#endif

namespace Engine {

namespace {

std::shared_ptr<AndroidBridge::Backend> DefaultBackend() {
#ifdef __ANDROID__
  return std::make_shared<JniAndroidBridge>();
#else
  return nullptr;
#endif
}

std::shared_ptr<AndroidBridge::Backend>& CurrentBackend() {
  // The default is made on the first call of whichever method comes first. Returning a reference
  // lets SetBackend replace the shared pointer itself.
  static std::shared_ptr<AndroidBridge::Backend> backend = DefaultBackend();
  return backend;
}

} // namespace

bool AndroidBridge::IsAvailable() {
  return CurrentBackend() != nullptr;
}

std::shared_ptr<AndroidJavaClass> AndroidBridge::FindClass(const std::string& className) {
  const std::shared_ptr<Backend>& backend = CurrentBackend();
  if (!backend) {
    Log::WarningF("AndroidBridge: no Android side in this build; class {} cannot be reached", className);
    return nullptr;
  }
  std::shared_ptr<AndroidJavaClass> found = backend->FindClass(className);
  if (!found) {
    Log::WarningF("AndroidBridge: the Android side has no class {}", className);
  }
  return found;
}

void AndroidBridge::SetBackend(std::shared_ptr<Backend> backend) {
  // Null does not simply clear the pointer: it asks for the build's default again, which is itself
  // null outside Android.
  CurrentBackend() = backend ? std::move(backend) : DefaultBackend();
}

} // namespace Engine
