/*
 * Implements the Android bridge with JNI: FindClass yields a JniClass, its GetStaticObject a
 * JniObject, and Call runs a Java method on that object. Both wrappers hold global references, so
 * they outlive the local references they were made from, which are deleted as soon as they have
 * served. Text crosses as UTF-16 through ToJava and ToUtf8, built on the code point helpers here.
 * In the other direction, the exported native function converts its three texts and passes them to
 * PlatformCallbacks.
 */
#include "engine/platform/JniAndroidBridge.h"

#ifdef __ANDROID__

#include "engine/core/Log.h"
#include "engine/platform/PlatformCallbacks.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace Engine {

namespace {

JNIEnv* Env() {
  return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// Returns true when an exception was pending. Callers test this before the null result, so that
// the exception is logged and cleared even when the lookup also returned null. ExceptionDescribe
// comes before the clearing because it prints the pending exception.
bool ClearException(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionDescribe();
  env->ExceptionClear();
  Log::ErrorF("AndroidBridge: Java exception in {}", what);
  return true;
}

constexpr char32_t Replacement = 0xFFFD;

// One code point of `utf8` from `at` on; moves `at` past it. Overlong forms, surrogates and
// values past U+10FFFF read as U+FFFD.
char32_t NextCodePoint(const std::string& utf8, size_t& at) {
  // The caller must pass a position inside the text. At least this one byte is consumed on every
  // path, so a loop over malformed text still ends.
  const auto lead = static_cast<unsigned char>(utf8[at++]);
  if (lead < 0x80) {
    return lead;
  }
  int length = 0;
  char32_t value = 0;
  // The lead byte's high bits give the number of bytes to follow, and its low bits start the
  // value. For E2 82 AC, two bytes follow and the value grows from 0x02 to 0x82 to 0x20AC.
  if ((lead & 0xE0) == 0xC0) {
    length = 1;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3;
    value = lead & 0x07;
  } else {
    // A continuation byte without a lead, or a lead of 0xF8 and above.
    return Replacement;
  }
  for (int i = 0; i < length; ++i) {
    // The byte that breaks the sequence is not consumed, so it is read afresh next time: C3 41
    // gives U+FFFD and then "A".
    if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
      return Replacement;
    }
    value = (value << 6) | (static_cast<unsigned char>(utf8[at++]) & 0x3F);
  }
  // Indexed by the number of following bytes: the smallest value that needs that many. C0 80
  // decodes to 0, below 0x80, and so counts as overlong.
  static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
  if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return Replacement;
  }
  return value;
}

// Does not check the value: callers must already have replaced lone surrogates. U+00E9 takes the
// second branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else if (value < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (value >> 18)));
    out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  }
}

// A global reference, released with the wrapper.
class GlobalRef {
public:
  // The local reference stays the caller's to delete.
  GlobalRef(JNIEnv* env, jobject local) : mObject(local != nullptr ? env->NewGlobalRef(local) : nullptr) {}
  ~GlobalRef() {
    if (mObject != nullptr) {
      // The environment is fetched again because a JNIEnv belongs to one thread and is not meant
      // to be stored.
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
    // The signature is fixed to one String argument and no result; an overload with other types is
    // not found.
    jmethodID id = env->GetMethodID(type, method.c_str(), "(Ljava/lang/String;)V");
    if (ClearException(env, "finding method " + method) || id == nullptr) {
      env->DeleteLocalRef(type);
      return;
    }
    jstring text = JniAndroidBridge::ToJava(env, argument);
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
  // The name must already be in slashed form: "a/B" becomes the field type "La/B;". JNI matches a
  // field by its exact declared type, so GetStaticObject finds only fields declared as the class
  // itself.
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
    // The wrapper has taken its own global reference by now, so the local one is no longer needed.
    env->DeleteLocalRef(value);
    return object;
  }

private:
  GlobalRef mRef;
  std::string mSignature; // the field's type: the class itself, as the activity's "instance" is
};

} // namespace

std::string JniAndroidBridge::ToUtf8(JNIEnv* env, jstring text) {
  if (text == nullptr) {
    return {};
  }
  const jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (units == nullptr) {
    ClearException(env, "reading a text");
    return {};
  }
  std::string out;
  out.reserve(static_cast<size_t>(length));
  for (jsize i = 0; i < length; ++i) {
    char32_t value = units[i];
    if (value >= 0xD800 && value <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // increment also steps over the second half, so the loop does not meet it again.
      value = 0x10000 + ((value - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (value >= 0xD800 && value <= 0xDFFF) {
      value = Replacement; // half a pair
    }
    AppendUtf8(out, value);
  }
  // Characters obtained with GetStringChars must be handed back, or the string's buffer stays
  // held.
  env->ReleaseStringChars(text, units);
  return out;
}

jstring JniAndroidBridge::ToJava(JNIEnv* env, const std::string& utf8) {
  std::u16string units;
  // Enough for any input, since no byte sequence yields more UTF-16 units than it has bytes.
  units.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const char32_t value = NextCodePoint(utf8, at);
    if (value >= 0x10000) {
      // The reverse of the joining in ToUtf8: 0x1F600 less 0x10000 is 0xF600, whose upper bits
      // give D83D and lower ten bits DE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(value));
    }
  }
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::shared_ptr<AndroidJavaClass> JniAndroidBridge::FindClass(const std::string& className) {
  JNIEnv* env = Env();
  // JNI names packages with '/', not '.'. The slashed name is also what JniClass needs for its
  // field type.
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

// Java finds this function by its exported name, which spells out the package, class and method;
// renaming any of them on one side alone breaks the link.
extern "C" JNIEXPORT void JNICALL Java_com_quorl_OverrideEngineActivity_nativeSendMessage(JNIEnv* env, jclass,
                                                                                          jstring objectName,
                                                                                          jstring methodName,
                                                                                          jstring message) {
  using Engine::JniAndroidBridge;
  Engine::PlatformCallbacks::SendMessage(JniAndroidBridge::ToUtf8(env, objectName),
                                         JniAndroidBridge::ToUtf8(env, methodName),
                                         JniAndroidBridge::ToUtf8(env, message));
}

#endif
