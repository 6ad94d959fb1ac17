// The Android bridge as the phone runs it, with the desktop's JDK in place of Android: the JNI
// backend finds the real activity class, reads its "instance", calls its Sdk… methods; the
// activity hands them to the stand-in SDK on its thread (the stand-in looper, run by hand), and
// the answers come back through the activity's native method, addressed by object and method
// name, and are delivered on the game's thread.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PlatformCallbacks.h"
#include "tests/android/native/SdlAndroidStandIn.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

// The bridge was built for Android (android_bridge_objects); its headers declare the Android
// classes only there.
#define __ANDROID__ 1
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/JniAndroidBridge.h"
#undef __ANDROID__

extern "C" JNIEXPORT void JNICALL Java_com_quorl_OverrideEngineActivity_nativeSendMessage(JNIEnv*, jclass,
                                                                                          jstring, jstring,
                                                                                          jstring);

namespace {

using Answer = std::pair<std::string, std::string>; // method, message

// One Java VM for the process (a VM cannot be made twice), with the activity's class registered.
JNIEnv* JavaEnv() {
  static JNIEnv* env = [] {
    static std::string classPath = std::string("-Djava.class.path=") + TARN_ANDROID_CLASSES;
    // A small VM that leaves the process's signals alone and writes no performance files: many
    // test processes run at once.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr},
                              {const_cast<char*>("-Xmx64m"), nullptr},
                              {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
                              {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = static_cast<jint>(std::size(options));
    arguments.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* made = nullptr;
    if (const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&made), &arguments);
        status != JNI_OK) {
      ADD_FAILURE() << "JNI_CreateJavaVM failed with " << status;
      return static_cast<JNIEnv*>(nullptr);
    }
    SdlAndroidStandIn::SetJavaVm(vm);
    // On the phone the method is found in libmain.so by its name; here it is registered.
    jclass activity = made->FindClass("com/quorl/OverrideEngineActivity");
    JNINativeMethod native{const_cast<char*>("nativeSendMessage"),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                           reinterpret_cast<void*>(&Java_com_quorl_OverrideEngineActivity_nativeSendMessage)};
    made->RegisterNatives(activity, &native, 1);
    made->DeleteLocalRef(activity);
    return made;
  }();
  return env;
}

class JniBridgeTest : public ::testing::Test {
protected:
  void SetUp() override {
    env = JavaEnv();
    ASSERT_NE(env, nullptr) << "no Java VM from " << TARN_ANDROID_CLASSES;
    Engine::AndroidBridge::SetBackend(nullptr); // the JNI backend, as on the phone
    // The activity as Android makes it: constructed, then onCreate.
    jclass type = env->FindClass("com/quorl/OverrideEngineActivity");
    activity = env->NewGlobalRef(env->NewObject(type, env->GetMethodID(type, "<init>", "()V")));
    env->CallVoidMethod(activity, env->GetMethodID(type, "onCreate", "(Landroid/os/Bundle;)V"), nullptr);
    ASSERT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(type);
  }

  void TearDown() override {
    for (Engine::PlatformCallbacks::ReceiverId id : receivers) {
      Engine::PlatformCallbacks::Unregister(id);
    }
    if (activity != nullptr) {
      jclass type = env->GetObjectClass(activity);
      env->CallVoidMethod(activity, env->GetMethodID(type, "onDestroy", "()V"));
      env->DeleteLocalRef(type);
      env->DeleteGlobalRef(activity);
    }
    Engine::PlatformCallbacks::DeliverPending(); // nothing carries over to the next test
    RunActivityThread(10'000);
    Engine::PlatformCallbacks::DeliverPending();
  }

  std::shared_ptr<Engine::AndroidJavaObject> Instance() {
    const auto type = Engine::AndroidBridge::FindClass("com.quorl.OverrideEngineActivity");
    return type != nullptr ? type->GetStaticObject("instance") : nullptr;
  }

  // The activity's thread: runs what was posted to it up to `millis` from its clock's now.
  void RunActivityThread(long millis) {
    jclass looperType = env->FindClass("android/os/Looper");
    jobject looper = env->CallStaticObjectMethod(
        looperType, env->GetStaticMethodID(looperType, "getMainLooper", "()Landroid/os/Looper;"));
    const jlong now = env->CallLongMethod(looper, env->GetMethodID(looperType, "now", "()J"));
    env->CallVoidMethod(looper, env->GetMethodID(looperType, "runUntil", "(J)V"), now + millis);
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    env->DeleteLocalRef(looper);
    env->DeleteLocalRef(looperType);
  }

  // Answers delivered on the game's thread to `objectName`, in order.
  std::vector<Answer>& Receive(const std::string& objectName) {
    receivers.push_back(Engine::PlatformCallbacks::Register(
        objectName, [this](const std::string& method, const std::string& message) {
          answers.emplace_back(method, message);
          return true;
        }));
    return answers;
  }

  JNIEnv* env = nullptr;
  jobject activity = nullptr;
  std::vector<Engine::PlatformCallbacks::ReceiverId> receivers;
  std::vector<Answer> answers;
};

TEST_F(JniBridgeTest, MessagesReachTheActivityAndAnswersComeBackByObjectAndMethodName) {
  const std::shared_ptr<Engine::AndroidJavaObject> instance = Instance();
  ASSERT_NE(instance, nullptr);
  std::vector<Answer>& received = Receive("PlatformMessageReceiver");
  instance->Call("SdkSetReceiverName", "PlatformMessageReceiver");

  struct Case {
    const char* method;
    std::string argument;
    long waitMillis; // how long the SDK takes
    std::vector<Answer> expected;
  };
  const std::string load = R"({"userId":"10001_0","viewWidth":2400,"viewHeight":1080,"rewardType":0,)"
                           R"("rewardName":"","rewardCount":0})";
  const std::vector<Case> cases = {
      {"SdkInitialize", "", 0, {{"OnInitializeFinished", "code=0"}}},
      {"SdkConsentAgreement", "", 0, {{"OnConsentAgreementFinished", "agree"}}},
      {"SdkLogin", "", 0, {{"OnLoginFinished", "code=0&uid=10001&channelId=0&session=1"}}},
      {"SdkEnterGame", "", 0, {}},
      {"SdkLoadVideo", load, 500, {{"OnVideoLoaded", "loaded"}, {"OnVideoCached", "cached"}}},
      {"SdkShowVideo",
       R"({"rewardType":30})",
       1000,
       {{"OnRewardArrived", R"({"rewardType":30})"}, {"OnVideoClosed", "closed"}}},
      {"SdkLogout", "", 0, {{"OnLogoutFinished", "code=0"}}},
  };
  for (const Case& c : cases) {
    instance->Call(c.method, c.argument);
    Engine::PlatformCallbacks::DeliverPending();
    EXPECT_TRUE(received.empty()) << c.method << " answered before the SDK's thread ran";
    if (c.waitMillis > 0) {
      RunActivityThread(c.waitMillis - 1);
      Engine::PlatformCallbacks::DeliverPending();
      EXPECT_TRUE(received.empty()) << c.method << " answered before its time";
    }
    RunActivityThread(c.waitMillis);
    EXPECT_TRUE(received.empty()) << c.method << ": answers wait for the game's thread";
    Engine::PlatformCallbacks::DeliverPending();
    EXPECT_EQ(received, c.expected) << c.method;
    received.clear();
  }
}

TEST_F(JniBridgeTest, TextsOutsideTheFirstPlaneCrossBothWaysUnchanged) {
  // Java's modified UTF-8 writes U+1F600 as six bytes; the bridge must not hand it UTF-8 as such.
  const std::string receiver = "接收者😀";
  const std::string order = "订单😀-7";
  std::vector<Answer>& received = Receive(receiver);
  const std::shared_ptr<Engine::AndroidJavaObject> instance = Instance();
  ASSERT_NE(instance, nullptr);
  instance->Call("SdkSetReceiverName", receiver);
  instance->Call("SdkBeginPay", R"({"orderId":")" + order + R"(","productId":"钻石","count":1})");
  RunActivityThread(0);
  Engine::PlatformCallbacks::DeliverPending();
  EXPECT_EQ(received,
            (std::vector<Answer>{{"OnBeginPayFinished", R"({"orderId":")" + order + R"(","code":0})"}}));

  const std::vector<std::pair<std::string, std::string>> conversions = {
      {"", ""},
      {"plain", "plain"},
      {"王者", "王者"},
      {"😀🎮", "😀🎮"},
      {"bad \xff byte", "bad \xef\xbf\xbd byte"},     // not UTF-8: one replacement character
      {"cut \xe7\x8e", "cut \xef\xbf\xbd"},           // a sequence cut short
      {"\xed\xa0\x80 half", "\xef\xbf\xbd half"},     // an encoded surrogate
      {"\xc0\xaf overlong", "\xef\xbf\xbd overlong"}, // an overlong '/'
  };
  for (const auto& [in, out] : conversions) {
    jstring text = Engine::JniAndroidBridge::ToJava(env, in);
    EXPECT_EQ(Engine::JniAndroidBridge::ToUtf8(env, text), out) << in;
    env->DeleteLocalRef(text);
  }
}

TEST_F(JniBridgeTest, MissingClassesFieldsAndMethodsAreLoggedAndTheBridgeGoesOn) {
  Engine::Log::Capture log;
  EXPECT_EQ(Engine::AndroidBridge::FindClass("com.quorl.NoSuchActivity"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "has no class com.quorl.NoSuchActivity"));
  const auto type = Engine::AndroidBridge::FindClass("com.quorl.OverrideEngineActivity");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetStaticObject("noSuchField"), nullptr);

  std::vector<Answer>& received = Receive("PlatformMessageReceiver");
  const std::shared_ptr<Engine::AndroidJavaObject> instance = type->GetStaticObject("instance");
  ASSERT_NE(instance, nullptr);
  instance->Call("SdkNoSuchMessage", "x");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Java exception in finding method SdkNoSuchMessage"));
  EXPECT_FALSE(env->ExceptionCheck());
  // The bridge still works after the failed call.
  instance->Call("SdkSetReceiverName", "PlatformMessageReceiver");
  instance->Call("SdkInitialize", "");
  RunActivityThread(0);
  Engine::PlatformCallbacks::DeliverPending();
  EXPECT_EQ(received, (std::vector<Answer>{{"OnInitializeFinished", "code=0"}}));
}

TEST_F(JniBridgeTest, TheDeviceReportsAndroidItsModelAndOpensAddressesThroughTheActivity) {
  SdlAndroidStandIn::SetInternalStoragePath("/data/user/0/com.quorl.tarn/files");
  EXPECT_EQ(Engine::AndroidDevice::InternalStoragePath(), "/data/user/0/com.quorl.tarn/files");
  Engine::AndroidDevice::Configure();
  EXPECT_EQ(Engine::Application::Platform(), Engine::RuntimePlatform::Android);
  EXPECT_EQ(Engine::Application::DeviceModel(), "Tarn Test Phone");

  EXPECT_TRUE(Engine::Application::OpenURL("https://example.com/agreement.html"));
  EXPECT_FALSE(Engine::Application::OpenURL("file:///data/secret")); // refused before the activity
  RunActivityThread(0);
  jclass activityType = env->FindClass("android/app/Activity");
  jobject intents =
      env->GetObjectField(activity, env->GetFieldID(activityType, "startedIntents", "Ljava/util/List;"));
  jclass listType = env->FindClass("java/util/List");
  EXPECT_EQ(env->CallIntMethod(intents, env->GetMethodID(listType, "size", "()I")), 1);
  jobject intent =
      env->CallObjectMethod(intents, env->GetMethodID(listType, "get", "(I)Ljava/lang/Object;"), 0);
  jclass intentType = env->FindClass("android/content/Intent");
  jobject uri = env->GetObjectField(intent, env->GetFieldID(intentType, "data", "Landroid/net/Uri;"));
  jclass objectType = env->FindClass("java/lang/Object");
  auto text = static_cast<jstring>(
      env->CallObjectMethod(uri, env->GetMethodID(objectType, "toString", "()Ljava/lang/String;")));
  EXPECT_EQ(Engine::JniAndroidBridge::ToUtf8(env, text), "https://example.com/agreement.html");

  Engine::Application::SetOpenUrlHandler(nullptr);
  Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
  Engine::Application::SetDeviceModel("Linux desktop");
  SdlAndroidStandIn::SetInternalStoragePath("");
  EXPECT_EQ(Engine::AndroidDevice::InternalStoragePath(), "");
}

} // namespace
