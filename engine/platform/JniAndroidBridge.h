#pragma once

// The Android bridge over JNI, built only for Android.
#ifdef __ANDROID__

#include "engine/platform/AndroidBridge.h"

namespace Engine {

// Finds classes through the activity's class loader (via SDL's JNI environment), reads static
// object fields and calls `void method(String)` on the objects. Java exceptions raised by a
// call are logged and cleared. The Java side answers through the native method
//   static native void nativeSendMessage(String objectName, String methodName, String message);
// of the activity class, which queues the call for the main thread (PlatformCallbacks).
class JniAndroidBridge : public AndroidBridge::Backend {
public:
  std::shared_ptr<AndroidJavaClass> FindClass(const std::string& className) override;
};

} // namespace Engine

#endif
