#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace Engine {

// A weak reference to a scene object or component. It reads null once the object is
// destroyed, so it never dangles; keep handles, not pointers, to objects that can die.
//   Handle<Monster> target = monster;   ...   if (Monster* m = target.Get()) m->Hit();
template <class T> class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) {
    if (object != nullptr) {
      mToken = static_cast<const Object*>(object)->Token();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  // The object, or null once it is destroyed (or when the handle was never set).
  T* Get() const {
    if (!mToken || mToken->object == nullptr) {
      return nullptr;
    }
    return static_cast<T*>(mToken->object);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  void Reset() { mToken.reset(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
  std::shared_ptr<Object::LifeToken> mToken;
};

} // namespace Engine
