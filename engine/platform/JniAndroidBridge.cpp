#include "engine/platform/JniAndroidBridge.h"

#ifdef __ANDROID__

#include "engine/core/Log.h"
#include "engine/platform/PlatformCallbacks.h"

#include <SDL.h>
#include <jni.h>

#include <algorithm>
#include <string>

namespace Engine {

namespace {

JNIEnv* Env() {
  return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

bool ClearException(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionDescribe();
  env->ExceptionClear();
  Log::ErrorF("AndroidBridge: Java exception in {}", what);
  return true;
}

std::string ToString(JNIEnv* env, jstring text) {
  if (text == nullptr) {
    return {};
  }
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string result = chars != nullptr ? chars : "";
  env->ReleaseStringUTFChars(text, chars);
  return result;
}

// A global reference, released with the wrapper.
class GlobalRef {
public:
  GlobalRef(JNIEnv* env, jobject local) : mObject(local != nullptr ? env->NewGlobalRef(local) : nullptr) {}
  ~GlobalRef() {
    if (mObject != nullptr) {
      Env()->DeleteGlobalRef(mObject);
    }
  }
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  jobject Get() const { return mObject; }

private:
  jobject mObject;
};

class JniObject : public AndroidJavaObject {
public:
  JniObject(JNIEnv* env, jobject local) : mRef(env, local) {}
  void Call(const std::string& method, const std::string& argument) override {
    JNIEnv* env = Env();
    jclass type = env->GetObjectClass(mRef.Get());
    jmethodID id = env->GetMethodID(type, method.c_str(), "(Ljava/lang/String;)V");
    if (ClearException(env, "finding method " + method) || id == nullptr) {
      env->DeleteLocalRef(type);
      return;
    }
    jstring text = env->NewStringUTF(argument.c_str());
    env->CallVoidMethod(mRef.Get(), id, text);
    ClearException(env, "calling " + method);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(type);
  }

private:
  GlobalRef mRef;
};

class JniClass : public AndroidJavaClass {
public:
  JniClass(JNIEnv* env, jclass local, std::string signatureName)
      : mRef(env, local), mSignature("L" + std::move(signatureName) + ";") {}
  std::shared_ptr<AndroidJavaObject> GetStaticObject(const std::string& field) override {
    JNIEnv* env = Env();
    auto type = static_cast<jclass>(mRef.Get());
    jfieldID id = env->GetStaticFieldID(type, field.c_str(), mSignature.c_str());
    if (ClearException(env, "finding static field " + field) || id == nullptr) {
      return nullptr;
    }
    jobject value = env->GetStaticObjectField(type, id);
    if (value == nullptr) {
      return nullptr;
    }
    auto object = std::make_shared<JniObject>(env, value);
    env->DeleteLocalRef(value);
    return object;
  }

private:
  GlobalRef mRef;
  std::string mSignature; // the field's type: the class itself, as the activity's "instance" is
};

} // namespace

std::shared_ptr<AndroidJavaClass> JniAndroidBridge::FindClass(const std::string& className) {
  JNIEnv* env = Env();
  std::string slashed = className;
  std::replace(slashed.begin(), slashed.end(), '.', '/');
  jclass type = env->FindClass(slashed.c_str());
  if (ClearException(env, "finding class " + className) || type == nullptr) {
    return nullptr;
  }
  auto found = std::make_shared<JniClass>(env, type, slashed);
  env->DeleteLocalRef(type);
  return found;
}

} // namespace Engine

extern "C" JNIEXPORT void JNICALL Java_com_quorl_OverrideEngineActivity_nativeSendMessage(JNIEnv* env, jclass,
                                                                                          jstring objectName,
                                                                                          jstring methodName,
                                                                                          jstring message) {
  Engine::PlatformCallbacks::SendMessage(Engine::ToString(env, objectName), Engine::ToString(env, methodName),
                                         Engine::ToString(env, message));
}

#endif
