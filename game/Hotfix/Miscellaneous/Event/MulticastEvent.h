#pragma once

#include "game/Hotfix/Miscellaneous/Event/EventHandler.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// A list of handlers called in the order they were added. A handler added twice
// runs twice; Remove takes away its last occurrence only, and removing a handler
// that was never added does nothing. Raising calls the handlers that were in the
// list when the raise began: one added during a raise waits for the next raise,
// one removed during a raise is not called any more (its object may be gone).
// An exception from a handler stops that raise and passes to the raiser.
// Raising allocates nothing; removals made during a raise are tidied after it.
template <class... Args> class MulticastEvent {
public:
  using Handler = EventHandler<Args...>;

  constexpr MulticastEvent() = default;
  MulticastEvent(const MulticastEvent&) = delete;
  MulticastEvent& operator=(const MulticastEvent&) = delete;

  void Add(Handler handler) {
    mEntries.push_back(std::make_unique<Entry>(std::move(handler)));
    ++mCount;
  }

  void Remove(const Handler& handler) {
    for (size_t i = mEntries.size(); i-- > 0;) {
      Entry& entry = *mEntries[i];
      if (!entry.removed && entry.handler == handler) {
        entry.removed = true;
        --mCount;
        if (mRaising == 0) {
          mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(i));
        }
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

  bool IsEmpty() const { return mCount == 0; }
  size_t Count() const { return mCount; }
  void Clear() {
    for (const auto& entry : mEntries) {
      entry->removed = true;
    }
    mCount = 0;
    if (mRaising == 0) {
      mEntries.clear();
    }
  }

  void Invoke(Args... args) {
    if (mCount == 0) {
      return;
    }
    RaiseScope scope(*this);
    // Handlers added during the raise sit beyond `end` and wait for the next raise.
    const size_t end = mEntries.size();
    for (size_t i = 0; i < end; ++i) {
      Entry& entry = *mEntries[i];
      if (!entry.removed) {
        entry.handler(args...);
      }
    }
  }

private:
  struct Entry {
    explicit Entry(Handler h) : handler(std::move(h)) {}
    Handler handler;
    bool removed = false; // taken out; a running raise skips it and the list drops it afterwards
  };

  // Counts nested raises; the outermost one drops the entries removed meanwhile.
  class RaiseScope {
  public:
    explicit RaiseScope(MulticastEvent& event) : mEvent(event) { ++mEvent.mRaising; }
    ~RaiseScope() {
      if (--mEvent.mRaising == 0 && mEvent.mEntries.size() != mEvent.mCount) {
        std::erase_if(mEvent.mEntries, [](const std::unique_ptr<Entry>& entry) { return entry->removed; });
      }
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

  private:
    MulticastEvent& mEvent;
  };

  // Entries stay where they are in memory while their handler runs, even when the list grows;
  // none is freed while a raise runs.
  std::vector<std::unique_ptr<Entry>> mEntries; // handlers in the order they were added
  size_t mCount = 0;                            // entries not removed
  int mRaising = 0;                             // raises running (handlers may raise again)
};
