#pragma once

#include "game/Hotfix/Miscellaneous/Event/EventHandler.h"

#include <cstddef>
#include <memory>
#include <vector>

// A list of handlers called in the order they were added. A handler added twice
// runs twice; Remove takes away its last occurrence only, and removing a handler
// that was never added does nothing. Raising calls the handlers that were in the
// list when the raise began: one added during a raise waits for the next raise,
// one removed during a raise is not called any more (its object may be gone).
// An exception from a handler stops that raise and passes to the raiser.
template <class... Args> class MulticastEvent {
public:
  using Handler = EventHandler<Args...>;

  constexpr MulticastEvent() = default;
  MulticastEvent(const MulticastEvent&) = delete;
  MulticastEvent& operator=(const MulticastEvent&) = delete;

  void Add(Handler handler) { mEntries.push_back(std::make_shared<Entry>(std::move(handler))); }

  void Remove(const Handler& handler) {
    for (size_t i = mEntries.size(); i-- > 0;) {
      if (mEntries[i]->handler == handler) {
        mEntries[i]->removed = true;
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  MulticastEvent& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  MulticastEvent& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

  bool IsEmpty() const { return mEntries.empty(); }
  size_t Count() const { return mEntries.size(); }
  void Clear() {
    for (const auto& entry : mEntries) {
      entry->removed = true;
    }
    mEntries.clear();
  }

  void Invoke(Args... args) const {
    if (mEntries.empty()) {
      return;
    }
    const std::vector<std::shared_ptr<Entry>> snapshot = mEntries;
    for (const auto& entry : snapshot) {
      if (!entry->removed) {
        entry->handler(args...);
      }
    }
  }

private:
  struct Entry {
    explicit Entry(Handler h) : handler(std::move(h)) {}
    Handler handler;
    bool removed = false; // set when taken out of the list, so a running raise skips it
  };

  std::vector<std::shared_ptr<Entry>> mEntries; // handlers in the order they were added
};
