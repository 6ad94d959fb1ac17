#pragma once

#include <jni.h>

#include <string>

// The few SDL calls for Android that the game makes, answered from a Java VM of the desktop's JDK.
namespace SdlAndroidStandIn {
void SetJavaVm(JavaVM* vm);
void SetInternalStoragePath(std::string path);
} // namespace SdlAndroidStandIn
