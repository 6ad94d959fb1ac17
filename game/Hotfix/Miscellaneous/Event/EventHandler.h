#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>

// One handler of a game event, with an identity so that the same handler can be
// removed again. Two handlers are equal when they were made from
//   - the same object and the same member function: EventHandler(this, &BagView::OnItemChanged),
//   - the same free (or static member) function:   EventHandler(&OnConfigLoaded),
//   - the same owner key and tag, for a callable:   EventHandler::Owned(this, [this](...) {...}, tag).
// The object of a member-function handler is not owned: whoever adds the handler
// removes it again before the object dies (modules in OnClose, views when destroyed).
template <class... Args> class EventHandler {
public:
  using Function = void (*)(Args...);

  // NOLINTNEXTLINE(google-explicit-constructor): a plain function converts, as a delegate does
  EventHandler(Function function) : mInvoke(function), mKind(&typeid(Function)) { Store(function); }

  template <class T>
  EventHandler(T* object, void (T::*method)(Args...))
      : mInvoke([object, method](Args... args) { (object->*method)(args...); }), mObject(object),
        mKind(&typeid(method)) {
    Store(method);
  }

  template <class T>
  EventHandler(const T* object, void (T::*method)(Args...) const)
      : mInvoke([object, method](Args... args) { (object->*method)(args...); }), mObject(object),
        mKind(&typeid(method)) {
    Store(method);
  }

  // A callable (for example a lambda) known by its owner and a tag of the owner's choosing.
  static EventHandler Owned(const void* owner, std::function<void(Args...)> callable, int tag = 0) {
    EventHandler handler;
    handler.mInvoke = std::move(callable);
    handler.mObject = owner;
    handler.mKind = &typeid(EventHandler);
    handler.Store(tag);
    return handler;
  }

  void operator()(Args... args) const {
    if (mInvoke) {
      mInvoke(args...);
    }
  }

  bool operator==(const EventHandler& other) const {
    return mObject == other.mObject && *mKind == *other.mKind && mTarget == other.mTarget;
  }

private:
  EventHandler() : mKind(&typeid(void)) {}

  template <class P> void Store(const P& pointer) {
    static_assert(sizeof(P) <= sizeof(mTarget), "function pointer larger than expected");
    std::memcpy(mTarget.data(), &pointer, sizeof(P));
  }

  std::function<void(Args...)> mInvoke;
  const void* mObject = nullptr;           // the object or owner; null for free functions
  const std::type_info* mKind;             // the kind of function, so different classes never compare equal
  std::array<unsigned char, 32> mTarget{}; // bytes of the function pointer, member pointer or tag
};
