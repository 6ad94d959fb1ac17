#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Callbacks of a control (a click, a new value). Listeners are removed by the id they got;
// one may add or remove listeners while the event is being raised.
template <class... Args> class UiEvent {
public:
  using Listener = std::function<void(Args...)>;

  uint64_t AddListener(Listener listener) {
    mListeners.emplace_back(mNextId, std::move(listener));
    return mNextId++;
  }
  void RemoveListener(uint64_t id) {
    std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { mListeners.clear(); }
  size_t ListenerCount() const { return mListeners.size(); }
  void Invoke(Args... args) const {
    const auto listeners = mListeners; // a listener may change the list
    for (const auto& entry : listeners) {
      entry.second(args...);
    }
  }

private:
  std::vector<std::pair<uint64_t, Listener>> mListeners;
  uint64_t mNextId = 1;
};

} // namespace Engine
