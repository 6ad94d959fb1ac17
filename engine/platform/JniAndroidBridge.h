#pragma once

// The Android bridge over JNI, built only for Android.
#ifdef __ANDROID__

#include "engine/platform/AndroidBridge.h"

#include <jni.h>

#include <string>

namespace Engine {

// Finds classes with JNI on the game's thread (SDL's main thread, which Java started, so the
// application's class loader answers; SDL gives its JNI environment), reads static object fields and calls
// `void method(String)` on the objects. Java exceptions raised by a call are logged and cleared. The Java
// side answers through the native method
//   static native void nativeSendMessage(String objectName, String methodName, String message);
// of the activity class, which queues the call for the main thread (PlatformCallbacks).
class JniAndroidBridge : public AndroidBridge::Backend {
public:
  std::shared_ptr<AndroidJavaClass> FindClass(const std::string& className) override;

  // Java text to UTF-8 and back. JNI's own "UTF" calls speak Java's modified UTF-8, which writes
  // characters beyond the first 65536 (emoji in a player's name) differently from UTF-8, so
  // texts cross as UTF-16. Malformed UTF-8 becomes U+FFFD; a null string is empty text.
  static std::string ToUtf8(JNIEnv* env, jstring text);
  static jstring ToJava(JNIEnv* env, const std::string& utf8);
};

} // namespace Engine

#endif
