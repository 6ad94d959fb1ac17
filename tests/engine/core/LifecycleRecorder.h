#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

// A test component that writes "<tag>.<Callback>" into a shared journal for every
// life-cycle call it receives, and can run an action from inside one of them.
class LifecycleRecorder : public Engine::Component {
public:
  LifecycleRecorder(std::vector<std::string>& journal, std::string tag)
      : mJournal(journal), mTag(std::move(tag)) {}

  std::function<void()> onAwake;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
  std::function<void()> onDestroy;
  int updates = 0;

protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", {}); }
  void Start() override { Note("Start", onStart); }
  void Update() override {
    ++updates;
    Note("Update", onUpdate);
  }
  void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
  void OnDisable() override { Note("OnDisable", {}); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
  void Note(const char* what, const std::function<void()>& action) {
    mJournal.push_back(mTag + "." + what);
    if (action) {
      action();
    }
  }

  std::vector<std::string>& mJournal;
  std::string mTag;
};

// Journal entries of one tag, in order.
inline std::vector<std::string> EntriesOf(const std::vector<std::string>& journal, const std::string& tag) {
  std::vector<std::string> out;
  for (const auto& line : journal) {
    if (line.rfind(tag + ".", 0) == 0) {
      out.push_back(line.substr(tag.size() + 1));
    }
  }
  return out;
}
