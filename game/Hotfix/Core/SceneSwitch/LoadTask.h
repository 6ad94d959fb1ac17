#pragma once
#include <any>
#include <functional>
#include <string>

// A step of loading shown under the loading screen.
class LoadTask {
public:
  virtual ~LoadTask() = default;
  std::string description;                  // text for the loading view
  bool isFinished = false;                  // the step has run
  std::function<void()> loadFinishedAction; // called once the step has run
  std::any customObject;                    // what the step works on
};

// A loading step that hands its custom object to its load action.
class LoadAssetTask : public LoadTask {
public:
  std::function<void(const std::any&)> loadAction;
};
