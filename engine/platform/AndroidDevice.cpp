/*
 * Reads the storage folder and the device model through SDL and JNI, and hands the model and a
 * handler for opening web addresses to Application. Configure ties these together; the handler
 * goes through AndroidBridge, whereas Model speaks JNI directly.
 */
#include "engine/platform/AndroidDevice.h"

#ifdef __ANDROID__

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/JniAndroidBridge.h"

#include <SDL.h>
#include <jni.h>

namespace Engine {

std::filesystem::path AndroidDevice::InternalStoragePath() {
  const char* path = SDL_AndroidGetInternalStoragePath();
  if (path == nullptr) {
    Log::ErrorF("Android gives no internal storage folder: {}", SDL_GetError());
    return {};
  }
  return path;
}

std::string AndroidDevice::Model() {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  jclass build = env->FindClass("android/os/Build");
  // A failed lookup leaves a Java exception pending, and it has to be cleared before further
  // ordinary JNI calls are made on this thread.
  if (env->ExceptionCheck() || build == nullptr) {
    env->ExceptionClear();
    Log::Warning("The device model cannot be read: no class android.os.Build");
    return {};
  }
  std::string model;
  jfieldID field = env->GetStaticFieldID(build, "MODEL", "Ljava/lang/String;");
  if (env->ExceptionCheck() || field == nullptr) {
    env->ExceptionClear();
    Log::Warning("The device model cannot be read: android.os.Build has no MODEL");
  } else {
    auto text = static_cast<jstring>(env->GetStaticObjectField(build, field));
    model = JniAndroidBridge::ToUtf8(env, text);
    // The text was converted to a std::string above, so the Java reference can go before the model
    // is returned.
    env->DeleteLocalRef(text);
  }
  env->DeleteLocalRef(build);
  return model;
}

void AndroidDevice::Configure() {
  Application::SetPlatform(RuntimePlatform::Android);
  // An unreadable model comes back empty, and then whatever Application already holds stays in
  // place.
  if (std::string model = Model(); !model.empty()) {
    Application::SetDeviceModel(std::move(model));
  }
  Log::InfoF("Android device: {}", Application::DeviceModel());
  // The activity is looked up at each call rather than captured here, so the handler uses the
  // instance that the static field holds at that moment.
  Application::SetOpenUrlHandler([](const std::string& url) {
    const std::shared_ptr<AndroidJavaClass> activityClass = AndroidBridge::FindClass(ActivityClassName);
    const std::shared_ptr<AndroidJavaObject> activity =
        activityClass != nullptr ? activityClass->GetStaticObject("instance") : nullptr;
    if (activity == nullptr) {
      Log::ErrorF("Could not open {}: the activity is not running", url);
      return;
    }
    activity->Call("OpenUrl", url);
  });
}

} // namespace Engine

#endif
