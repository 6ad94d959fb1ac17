#pragma once

#include "engine/platform/AndroidJavaObject.h"

#include <memory>
#include <string>

namespace Engine {

// The way out to the Android side: find a Java class by name, read a static field, call a
// method with one text argument. On Android the JNI backend is installed from the start; on
// the desktop there is none unless one is set (the simulated SDK, a test's recorder), and
// then nothing can be reached. Main thread only. Answers come back through PlatformCallbacks.
class AndroidBridge {
public:
  class Backend {
  public:
    virtual ~Backend() = default;
    // The class of that name, or null when the platform has none.
    virtual std::shared_ptr<AndroidJavaClass> FindClass(const std::string& className) = 0;
  };

  AndroidBridge() = delete;

  // Whether a backend is installed (always on Android).
  static bool IsAvailable();
  // The class, or null (with a warning naming it) when there is no backend or no such class.
  static std::shared_ptr<AndroidJavaClass> FindClass(const std::string& className);
  // Installs a backend; null removes it (on Android the JNI backend comes back).
  static void SetBackend(std::shared_ptr<Backend> backend);
};

} // namespace Engine
