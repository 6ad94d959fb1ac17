/*
 * Imitates the Android side of the bridge: the backend hands out a class, the class hands out the
 * activity, and the activity notes each call. One Activity is shared by all of them, so calls made
 * through any lookup end up in the list that TakeCalls empties.
 */
#pragma once

#include "engine/platform/AndroidBridge.h"
#include "game/Hotfix/Platform/PlatformMessageSender.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// An Android side whose activity only records the calls it gets: method, argument.
class RecordingAndroidSide : public Engine::AndroidBridge::Backend {
public:
  using Call = std::pair<std::string, std::string>;

  class Activity : public Engine::AndroidJavaObject {
  public:
    void Call(const std::string& method, const std::string& argument) override {
      calls.emplace_back(method, argument);
    }
    // The alias is qualified because inside Activity the plain name Call means the method.
    std::vector<RecordingAndroidSide::Call> calls;
  };

  std::shared_ptr<Engine::AndroidJavaClass> FindClass(const std::string& className) override {
    // Noted before the name is checked, so failed lookups are counted too.
    classLookups.push_back(className);
    if (className != PlatformMessageSender::ActivityClassName) {
      return nullptr;
    }
    // The flag is copied into the class here, so a test must set hasInstance before the sender
    // looks the class up.
    return std::make_shared<ActivityClass>(activity, hasInstance);
  }

  // The calls since the last look, then forgets them.
  std::vector<Call> TakeCalls() { return std::exchange(activity->calls, {}); }

  std::shared_ptr<Activity> activity = std::make_shared<Activity>();
  std::vector<std::string> classLookups;
  bool hasInstance = true; // false: the static field "instance" is empty

private:
  class ActivityClass : public Engine::AndroidJavaClass {
  public:
    ActivityClass(std::shared_ptr<Activity> activity, bool hasInstance)
        : mActivity(std::move(activity)), mHasInstance(hasInstance) {}
    std::shared_ptr<Engine::AndroidJavaObject> GetStaticObject(const std::string& field) override {
      return mHasInstance && field == PlatformMessageSender::ActivityInstanceField ? mActivity : nullptr;
    }

  private:
    std::shared_ptr<Activity> mActivity;
    bool mHasInstance;
  };
};
